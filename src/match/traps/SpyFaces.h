#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class MatchHud;

/// The spy's two appearances outside his tile, each with his yawn.
class SpyFaces {
 public:
  explicit SpyFaces(MatchHud& hud);

  /// He swoops down over the board, on real time, and vanishes into it.
  void ShowArrival();
  /// He peeps over the typing zone, having shuffled the word.
  void ShowSpy();

 private:
  Object& spyUiFace_;
  Object& spyTypeFace_;
  Tween arrival_, peep_;
};

}  // namespace tavomi
