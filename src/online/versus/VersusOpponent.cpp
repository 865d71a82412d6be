/*
 * Applies the opponent's ready and lost messages to the state kept about them.
 */
#include "online/versus/VersusOpponent.h"

namespace tavomi {

void VersusOpponent::GetReady(const message::Ready& ready) {
  MaxOpCoins = ready.coins;
  opBadges = ready.badges;
  curOpScore = 0;
}

void VersusOpponent::Lost() {
  // The second test stops the count at zero.
  if (card.subscription == SubscriptionKind::None && card.lives > 0) --card.lives;
}

}  // namespace tavomi
