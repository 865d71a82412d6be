#pragma once

#include <vector>

#include "board/tiles/TileRef.h"
#include "engine/time/Actor.h"

namespace tavomi {

class MatchBadges;

/// Slices a random line across the board, for a point a tile.
class Cutter : public Actor {
 public:
  explicit Cutter(MatchBadges& badges) : badges_(badges) {}

  /// The board is in danger: cuts if the badge is equipped and has cooled down.
  void CutIfReady();
  /// Leaves the badge's slot alone.
  void Cut();

 private:
  Routine CutCo(std::vector<TileRef> hits);

  MatchBadges& badges_;
};

}  // namespace tavomi
