#pragma once

#include "engine/draw/Graphic.h"

namespace tavomi {

/// The wave of colour that runs through the typing zone when a word is sent. One at a time, on real time.
class WordFlash : public Actor {
 public:
  enum class Kind { Valid, Wrong, Double, Quad };

  explicit WordFlash(Object& typingZone);

  void AnimType(Kind kind);

 private:
  Routine Flash(Color color);

  Graphic& background_;
  Graphic& wave_;
  RoutineRun flash_;
};

}  // namespace tavomi
