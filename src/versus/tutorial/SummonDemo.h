#pragma once

#include <vector>

#include "board/tiles/TileFace.h"

namespace tavomi {

/// A make-believe board with two summon tiles, one of them in a word of the player's language.
class SummonDemo final : public Component {
 public:
  SummonDemo();

  void PointOutSummons();
  /// A hand plays the word over and over, and its trap flies off to the opponent.
  void PlayWord();

 private:
  void Reset();
  Routine PlayCo();
  Routine MoveHand(Vec2 to);
  void SendTrap();

  std::u32string_view word_;
  std::vector<TileFace*> wordTiles_;
  Object& tutoLines_;
  Label& typed_;
  Object& trap_;
  Object& tutoHand_;
};

/// A tile on a canvas, with that many units to one of its own. Its parent is a holder of scale 1.
TileFace& AddDemoTile(Object& parent, Vec2 position, float units, Face face, char32_t letter);

}  // namespace tavomi
