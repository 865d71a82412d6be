#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class touchController;

/// The small animations of a tile's picture. None of them moves its body.
class TileMotion : public Component {
 public:
  TileMotion(touchController& tile, Object& sprite) : tile_(tile), sprite_(sprite) {}

  void TapPulse();
  /// The glow of a long word, for that long each way.
  void LengthBonusCandy(float seconds);
  /// The ghost swells as it spreads; its victim shrinks and comes back ghosted.
  void EyeAnim(bool isTrap);
  void ShakeTile(float seconds);
  /// The picture starts at `from` and slides over to the tile.
  void MagnetPull(Vec2 from) { Run(Slide(from)); }

  void Shrink(float seconds = 0.2f);
  void FadeOut();
  /// Ends all of these and puts the picture back.
  void Reset();

 private:
  Routine TurnGhostly();
  Routine Slide(Vec2 from);

  touchController& tile_;
  Object& sprite_;
  Tween scaling_;
  RoutineRun shake_;
};

/// Rattles an object about where it stands, on real time, and calms down over the last quarter.
/// It takes twice `duration`, and ends early when the object goes.
Routine Rattle(Ref<Object> object, float duration);

}  // namespace tavomi
