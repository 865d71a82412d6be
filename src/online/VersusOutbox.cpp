/*
 * Turns each step of a versus match into an encoded message and hands it to the current room
 * through `Write`, the one way out. The class keeps no state: the handshake is gathered from the
 * profile, the account and the user record at the moment of sending, and the other messages carry
 * what the caller gives.
 */
#include "online/VersusOutbox.h"

#include "core/profile/DataControl.h"
#include "online/BackendManager.h"

namespace tavomi {
namespace {

SubscriptionKind MySubscription() {
  // Unlimited is asked first, so a player with both flags set counts as unlimited.
  const Purchases& purchases = Data().purchases;
  if (purchases.userHasUnlimitedSubscription) return SubscriptionKind::Unlimited;
  return purchases.userHasActiveSubscription ? SubscriptionKind::Monthly : SubscriptionKind::None;
}

}  // namespace

void VersusOutbox::Write(const DbValue& message, Written written) const {
  BackendManager::Instance().room.SendMessage(message, std::move(written));
}

void VersusOutbox::SendHandshake() const {
  DataControl& data = Data();
  const BackendManager& backend = BackendManager::Instance();
  // The user number is -1 if the sign-in has not completed yet. The quitter's mark includes the
  // temporary one here, while the profile record leaves it out.
  Write(message::Encode(Handshake{.tier = data.progress.GetTier(),
                                  .coins = data.profile.TotalScore,
                                  .crowns = data.profile.Crowns,
                                  .crowned = data.profile.TmLost,
                                  .lives = data.profile.VersusLives,
                                  .name = backend.account.myDisplayname,
                                  .lang = data.langVal,
                                  .userNumber = backend.record.myUserNumber,
                                  .chicken = data.UserIsChicken(/*ignoreTempChicken=*/false),
                                  .subscription = MySubscription()}));
}

void VersusOutbox::SendAccept(Written written) const {
  Write(message::Encode(message::Accept{}), std::move(written));
}

void VersusOutbox::SendReady(int coins, std::vector<BadgeId> badges, Written written) const {
  // The badges are taken by value and moved on, so a caller that gives up its vector pays for no
  // copy. The tiles and summons below are handled the same way.
  Write(message::Encode(message::Ready{coins, std::move(badges)}), std::move(written));
}

void VersusOutbox::SendBetMessage(int amount, BetState state, Written written) const {
  Write(message::Encode(message::Bet{amount, state}), std::move(written));
}

void VersusOutbox::SendMyUpdate(std::vector<TavomiTile> changed, int score, Written written) const {
  Write(message::Encode(message::BoardUpdate{std::move(changed), score}), std::move(written));
}

void VersusOutbox::SendSummons(std::vector<NetSummonKind> kinds) const {
  // No callback is passed here or in the messages below, so their sender does not learn whether
  // they arrived.
  Write(message::Encode(message::Summons{std::move(kinds)}));
}

void VersusOutbox::SendBadgeUsedMessage(BadgeId badge) const {
  Write(message::Encode(message::BadgeUsed{badge}));
}
void VersusOutbox::SendLostMessage(int myScore) const { Write(message::Encode(message::Lost{myScore})); }
void VersusOutbox::SendWinnerScore(int myScore) const { Write(message::Encode(message::Winner{myScore})); }
void VersusOutbox::SendRematch() const { Write(message::Encode(message::Rematch{})); }

}  // namespace tavomi
