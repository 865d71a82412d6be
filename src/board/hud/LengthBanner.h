#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace tavomi {

class Label;
class Particles;
class Slab;

/// Praises a long word: a plain banner from five letters, and from seven a silver or gold one between
/// two cones of confetti. One at a time.
class LengthBanner : public Actor {
 public:
  explicit LengthBanner(Object& stage);

  void Celebrate(int wordLength);
  /// Its middle on the stage, for a match whose own panels need the place above the board.
  void PlaceAt(Vec2 place) { banner_.position = place; }

 private:
  Routine Show(float confettiRate);

  Object& banner_;
  std::array<Particles*, 2> cones_;
  Slab& slab_;
  Label& text_;
  RoutineRun show_;
};

}  // namespace tavomi
