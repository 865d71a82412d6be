/*
 * Builds the screen where badges are chosen and keeps its parts in step. The constructor lays out
 * a card for each badge and connects the bar, the blob and the purchases; OnFirstFrame then gives
 * the cards their values. AddBadge and RemoveBadge change the loadout, and ShowLoadout redraws the
 * slots and the coins from it, so it has to follow each change. The info card, the ad panel and
 * the unlock popup lie on top, and CloseTopPanel deals with them in that order.
 */
#include "badges/loadout/BadgeManager.h"

#include "badges/BadgeBar.h"
#include "badges/cards/MoreBadgeInfoHandler.h"
#include "badges/loadout/BadgeSlotComponent.h"
#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "match/opening/MoreInfoButton.h"
#include "match/pause/backButtonScript.h"
#include "platform/Prefs.h"
#include "widgets/TextBlobScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kColumns = 3;
constexpr int kCardsPerPage = 9;
constexpr Vec2 kCardPitch{295, 246};
/// The middle row, which leaves room for the dots below.
constexpr float kGridY = 22;

/// Covers the screen whatever its shape.
constexpr Vec2 kRootSize{4000, 4000};

Object& AddIdleBlocker(Object& parent) {
  Object& blocker = AddBlocker(parent);
  // Starts inactive, so that it does not block the screen before it is needed.
  blocker.SetActive(false);
  return blocker;
}

}  // namespace

BadgeManager& BadgeManager::Create(gameConstructor& game, BadgeBar& bar, RewardedAdPopupHandler& adPopup,
                                   MoreBadgeInfoHandler& card) {
  Object& root = game.hud.stage.AddChild("Loadout", {}, kRootSize);
  root.order = order::kPopups;
  // The lambda refers to the object itself and not to a local of Create, so it can still run after
  // Create has returned.
  game.start.LoadoutGone.Connect(root, [&root] { root.Destroy(); });
  return root.Add<BadgeManager>(game, bar, adPopup, card);
}

BadgeManager::BadgeManager(gameConstructor& game, BadgeBar& bar, RewardedAdPopupHandler& adPopup,
                           MoreBadgeInfoHandler& card)
    : game(game),
      bar(bar),
      blob(game.hud.Blob),
      BadgeInfo(card),
      panel(GetObject(), game.mode.IsMultiplayer),
      boost(*this, adPopup),
      done(*this, AddIdleBlocker(GetObject())) {
  panel.group.SetActive(false);
  AddCards();
  ConnectControls();
}

void BadgeManager::AddCards() {
  for (const BadgeId badge : kAllBadges) {
    const int index = static_cast<int>(BadgeIndex(badge));
    const int place = index % kCardsPerPage;
    // Rows count downwards while y grows upwards, hence 1 minus the row. Index 11 is place 2 on
    // page 1: column 1 and row 1, so the card sits at (295, 246 + 22), the top right.
    const Vec2 position = Vec2(place % kColumns - 1, 1 - place / kColumns) * kCardPitch + Vec2(0, kGridY);
    Object& card = pages.Page(index / kCardsPerPage)
                       .AddChild(fmt::format("Card{}", index + 1), position, BadgeSlotComponent::kSize);
    cards_[index] = &card.Add<BadgeSlotComponent>(*this, badge);
  }
}

void BadgeManager::ConnectControls() {
  panel.moreInfo.Clicked().Connect(*this, [this] {
    AudioManager::AudioTouch();
    MoreInfoBtnPress(0);
  });
  backButtonScript::Of(game).Bind(panel.back, BackButton::Loadout);

  bar.LockedSlotTapped.Connect(*this, [this] { unlockPopup.OpenForSlot(); });
  bar.EquippedSlotTapped.Connect(*this, [this](BadgeId badge) { RemoveBadge(badge); });
  bar.CloseTopPanel = {*this, [this] { return CloseTopPanel(); }};

  blob.WildcardOffered.Connect(*this, [this] { Card(BadgeId::Wildcard).LockForTutorial(false); });
  blob.WildcardAccepted.Connect(*this, [this] {
    Card(BadgeId::Wildcard).EquipTutoBadge();
    blob.ForceHide();
  });

  Data().purchases.CreditCardBoughtInMatch.Connect(*this, [this] {
    Card(BadgeId::CreditCard).ApplyValue();
    unlockPopup.DismissFromPurchase();
  });
}

void BadgeManager::OnFirstFrame() {
  if (!game.IsClassic()) return;
  Data().gifts.CheckBadgeGiftsState();
  for (const BadgeId badge : kAllBadges) {
    Card(badge).ApplyValue();
    if (Data().profile.UnlockedTags[BadgeIndex(badge)]) Card(badge).PutUnlockCandy();
  }
  // It cannot be bought with the opponent waiting.
  if (game.mode.IsMultiplayer)
    Card(BadgeId::CreditCard).GetObject().SetActive(IsBadgeAvailable(BadgeId::CreditCard));
  ShowLoadout();
  boost.ApplyIfAdsRemoved();
}

// False means that the badge was not taken, because no slot is free or the choice is over. A badge
// that is already in counts as a success. Adding one may push out another, whose card must then
// lose its highlight.
bool BadgeManager::AddBadge(BadgeId badge) {
  if (!loadout.Has(badge)) {
    if (!loadout.HasFreeSlot() || done.ChoiceIsOver()) return false;
    if (const BadgeId displaced = loadout.Add(badge); IsBadge(displaced)) Card(displaced).DeHighlight();
  }
  ShowLoadout();
  return true;
}

void BadgeManager::RemoveBadge(BadgeId badge) {
  if (!loadout.Has(badge)) return;
  loadout.Remove(badge);
  Card(badge).DeHighlight();
  ShowLoadout();
}

void BadgeManager::ShowLoadout() {
  slots.Show(loadout.BadgesList(), boost.Boosted());
  panel.ShowCoins(loadout.PointsToSpend());
}

void BadgeManager::BadgePressed(BadgeId badge) {
  for (const BadgeId other : kAllBadges) {
    if (other != badge) Card(other).DeHighlight();
  }
  // For a real badge the caption is left as it is; only None clears it.
  if (badge == BadgeId::None) panel.ShowCaption(BadgeId::None);
  panel.ShowNormalFlag();
}

void BadgeManager::NoSpaceWarning() {
  panel.ShowNoSlotsFlag();
  // The hint about slots is for a player who is held to one slot and has more than one badge to
  // put in. With a single badge, another slot would be of no use.
  if (Data().profile.MaxBadges <= 1 && std::ranges::count_if(kAllBadges, IsBadgeAvailable) > 1) {
    const Object& nextSlot = bar.Slot(2).GetObject();
    blob.BlobOn(BlobState::Slots, nextSlot.WorldPosition());
  }
}

void BadgeManager::MoreInfoBtnPress(float delay) {
  // The button passes 0. A positive delay marks a card that opens unasked, which opens more slowly
  // and logs an event when it closes.
  const bool byItself = delay > 0;
  const BadgeId badge = panel.CaptionBadge();
  if (done.ChoiceIsOver()) return;
  // ShowMoreInfo fails while another card is out, and the callback of that card is then left
  // alone.
  if (BadgeInfo.ShowMoreInfo(badge, {.seconds = byItself ? 0.5f : 0.3f, .delay = delay}) && byItself) {
    // The badge is copied into the callback, since the caption may have changed by the time the
    // card closes.
    BadgeInfo.onClosing = {BadgeInfo, [badge] {
                             AnalyticsManager::LogEvent(Event::Badge_Tuto_Panel_Action,
                                                        {{EventProperty::Badge, AnalyticsTypeOf(badge)}});
                           }};
  }
  if (unlockPopup.IsShowing()) After(byItself ? 0.25f : 0.2f, [this] { unlockPopup.QuickDismiss(); });
}

// The callback runs either way: at once if the card is refused, otherwise when it starts to close.
// A caller that waits for it is not left hanging.
void BadgeManager::ShowMoreInfoTankTuto(Callback<void()> closing) {
  if (!BadgeInfo.ShowMoreInfo(BadgeId::Tank, {.seconds = 0.55f, .delay = 0.3f, .dims = false}))
    return closing();
  BadgeInfo.onClosing = std::move(closing);
}

bool BadgeManager::CloseTopPanel() {
  // This is ignored while the card moves, but the card counts as out until it has gone. A call
  // during its opening or closing therefore returns true and leaves the panels beneath it alone.
  BadgeInfo.DimissMoreInfo();
  if (BadgeInfo.BadgeInfoOut() || boost.DismissAdPanel()) return true;
  // With nothing open, the answer is true only once the choice is over, and never in multiplayer.
  if (!unlockPopup.IsShowing()) return done.ChoiceIsOver() && !game.mode.IsMultiplayer;
  unlockPopup.DissmissBadgesBack(true);
  return true;
}

LoadoutScreen::Spots BadgeManager::TutorialSpots() const {
  return {panel.caption, Card(BadgeId::Tank).GetObject(), panel.done.GetObject()};
}

void BadgeManager::EquipTutorialTank() {
  Card(BadgeId::Tank).EquipTutoBadge();
  // Kept in the preferences because this object is destroyed when the loadout goes.
  Prefs::SetInt(pref::kTutoTankActive, 1);
}

}  // namespace tavomi
