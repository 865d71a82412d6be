#pragma once

#include <vector>

#include "board/tiles/TileRef.h"
#include "engine/time/Actor.h"

namespace tavomi {

class MatchBadges;

/// The one rescue of a match. When a tile stays at the top, the Life Saver or the Big Boom holds the
/// board for a while, and the match is lost only if such a tile is still there afterwards.
class Savers : public Actor {
 public:
  explicit Savers(MatchBadges& badges) : badges_(badges) {}

  /// Starts the rescue, or adds the tile to the one under way.
  void SaverBehavior(touchController& tile);
  void LifeSaverStart();

  /// The rescue is over: letters fall again, and a full board ends the match as usual.
  void Release() const;
  void CheckTop();

 private:
  MatchBadges& badges_;
  std::vector<TileRef> saverObs_;
};

}  // namespace tavomi
