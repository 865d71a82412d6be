#pragma once

#include <vector>

#include "board/tiles/TileRef.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Image;
class Particles;

/// The Big Boom's bomb in the middle of the board. Each tap on it widens the coming blast, and the
/// tiles within reach tremble.
class BRadiusScript final : public Component {
 public:
  BRadiusScript();

  /// Starts the fuse, from the smallest radius.
  void DeathMarks();
  void Touched();

  /// In world units.
  float Radius() const { return radius_; }
  /// The tiles that the blast would take now, nearest first.
  std::vector<TileRef> TilesInReach() const;

 private:
  Routine IsTouchable();
  Routine SetMarks();
  Routine RedMark();

  Particles& radial_;
  Image& picture_;
  Tween pulse_;
  float radius_ = 0;
  bool touchable_ = false;
};

}  // namespace tavomi
