#pragma once

#include "board/tiles/TileFace.h"
#include "engine/anim/Tween.h"

namespace tavomi {

class Particles;
class touchController;

enum class StoneMood { HasFallen, Damaged };

/// How one tile of the board looks: its face, and the decorations that traps hang on it.
/// It reads the tile's state and decides no rule.
class changeTileset : public Component {
 public:
  explicit changeTileset(touchController& tile);

  /// The child "sprite", which holds the face and everything that moves with it.
  Object& ChildSprite() const { return sprite_; }

  /// Dresses a tile that has just been activated, and arms its trap.
  void PopulateTile();
  /// Shows the face of the tile's present state.
  void ReStart();
  /// Shows another face for now, such as the flash of a ticking bomb.
  void ShowFace(Face face) { face_.SetFace(face); }
  void SetPressed(bool pressed);
  /// Removes every decoration.
  void Strip();

  /// Chips fly off the ice or the stone.
  void PlayChips() const;
  void BigFaceState(StoneMood mood) const;
  /// The tile has become a spy: shows its face, which soon starts to hide, and arms it.
  void InfectedSpy();
  /// The blast reaches the tile as its `order`th, which spins it about `axis`. The bomb itself is 0.
  void TileBurned(int order, Vec2 axis) { Run(Burn(order, axis)); }

  /// A copy of the summon flies off to the opponent.
  void SummonExit() const;
  /// The flame above a trap that the opponent sent, until it lands.
  void SetTrapTail();
  void RemoveTrapTail() const;
  /// Marks a penalty tile for a moment.
  void PutRedCross() { Run(ShowRedCross()); }
  void PutPillShine() { Run(Shine()); }

  /// Bobs the picture until `CancelPulse`.
  void PulseLetter();
  void CancelPulse();

  void OnDisable() override { CancelCalls(); }

 private:
  void PutIceDots();
  void SpyFaceAnim();
  Routine Burn(int order, Vec2 axis);
  Routine ShowRedCross();
  Routine Shine();

  touchController& tile_;
  Object& sprite_;
  TileFace& face_;

  /// Shown while the tile is in the word: the bomb's white flag, or the summon's sparks.
  Ref<Object> pressedMark_;
  Ref<Object> snow_, bigFace_, spyFace_, trapTail_;
  Ref<Particles> chips_;
  Tween pulse_;
  /// A spy blinks ever faster. The count stays with the tile when it is used again.
  int spyBlinks_ = 0;
};

}  // namespace tavomi
