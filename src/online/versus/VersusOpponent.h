#pragma once

#include <vector>

#include "online/versus/VersusMessages.h"

namespace tavomi {

/// The opponent of the current room, as their messages tell it. The card stays until the next handshake
/// replaces it, and so carries over into the match scene and its rematches.
struct VersusOpponent {
  /// "R": what they can still bet and which badges they wear; their score starts again.
  void GetReady(const message::Ready& ready);
  /// "U": a board update that leaves out the score keeps the last one.
  void Update(const message::BoardUpdate& update) { curOpScore = update.score.value_or(curOpScore); }
  /// "L": they lost a match, which costs them a life unless they subscribe.
  void Lost();

  /// From the last handshake, less the lives lost since.
  Handshake card;
  int MaxOpCoins = 0;
  std::vector<BadgeId> opBadges;
  int curOpScore = 0;
};

}  // namespace tavomi
