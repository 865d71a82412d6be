/*
 * Lends a badge in return for an ad, offered by the banner under the cards or by the unlock popup.
 * CheckIfGiftableBadge loads the two allowances, random and specific, and each is cleared when it
 * is spent. The selected badge decides what the banner gives, where None stands for a random draw,
 * and active_ says whether it may be pressed. Either way the card itself then equips the badge.
 */
#include "badges/loadout/GiftOffer.h"

#include "badges/BadgeBar.h"
#include "badges/loadout/BadgeManager.h"
#include "badges/loadout/BadgeSlotComponent.h"
#include "badges/loadout/Sounds.h"
#include "badges/offers/BadgeAds.h"
#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Random.h"
#include "platform/CrashReporter.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// Over the typing zone of the match beneath, which would otherwise show under its edge.
constexpr Vec2 kBannerPlace{0, -858};
constexpr float kBannerGoneY = -1400;
constexpr float kPopSeconds = 0.13f;

}  // namespace

GiftOffer::GiftOffer(BadgeManager& manager)
    : manager_(manager),
      banner_(manager.panel.group, "GiftWatch", kBannerPlace, manager.panel.group.size.x),
      blocker_(AddBlocker(manager.GetObject())) {
  banner_.group.SetActive(false);
  blocker_.SetActive(false);
  banner_.Watch.Connect(*this, [this] { GiftBannerBtnPressed(); });
}

void GiftOffer::CheckIfGiftableBadge() {
  if (!manager_.game.mode.IsClassicSolo() || !BadgeAdIsReady()) return;
  canHaveRandom_ = Data().gifts.CanHaveNew(Gift::RandomBadge);
  canHaveSpecific_ = Data().gifts.CanHaveNew(Gift::SpecificBadge);
  // With only the specific gift left, the banner waits until a card that can be given is picked.
  if (!canHaveRandom_) return;

  active_ = true;
  banner_.ShowOffer(BadgeId::None, false);
  banner_.group.SetActive(true);
  AnalyticsManager::LogEvent(Event::Gift_Badge_Banner_Open);
  CountOfferShown();
}

void GiftOffer::SetCurSelectedBadgeForAd(BadgeId badge) {
  Object& banner = banner_.group;
  // A shrinking banner switches itself off at the end, which would hide the offer that is about to
  // be shown.
  tween::Cancel(banner);
  // A picked badge can use either allowance, but with None only the random one counts.
  active_ = IsBadge(badge) ? CanHaveAnyGift() && !Data().purchases.FreeOrOwnedBadge(badge) : canHaveRandom_;
  if (!active_) {
    tween::Scale(banner, 0, kPopSeconds).With(Ease::InBack).Then([&banner] { banner.SetActive(false); });
    return;
  }

  selected_ = badge;
  banner_.ShowOffer(badge, IsBadge(badge));
  // An earlier gift may have sent the banner off to kBannerGoneY.
  banner.position = kBannerPlace;
  // Only a hidden banner grows from nothing; a visible one pops from its present size.
  if (!banner.IsActive()) banner.scale = Vec2(0);
  banner.SetActive(true);
  tween::Scale(banner, 1.1f, kPopSeconds).With(Ease::OutCubic).Then([&banner] {
    tween::Scale(banner, 1, kPopSeconds).With(Ease::InCubic);
  });
}

void GiftOffer::HideGiftBannerForBadgeDesc() {
  After(0.1f, [this] { banner_.group.SetActive(false); });
}

void GiftOffer::ShowGiftBannerAfterBadgeDesc() {
  // Comes back as the general offer, so it shows only while the random gift is left.
  After(0.2f, [this] { SetCurSelectedBadgeForAd(BadgeId::None); });
}

// Asked before an ad is played, so that nobody watches one for a badge that has no room.
bool GiftOffer::CheckSlot() const {
  const bool free = manager_.loadout.HasFreeSlot();
  if (!free) manager_.panel.ShowNoSlotsFlag();
  return free;
}

void GiftOffer::GiftBannerBtnPressed() {
  if (!active_ || AdManager::Instance().ShowingAd()) return;
  if (!BadgeAdIsReady()) return banner_.ShowFailure();
  if (!CheckSlot()) return;
  blocker_.SetActive(true);
  PlayBadgeAd(AdSource::GiftBanner, {*this, [this](VideoResult result) { GiftBadgeAdCallback(result); }});
}

void GiftOffer::GiftBadgeAdCallback(VideoResult result) {
  // The card equips the badge 0.3 seconds after it is given, so the blocker stays just long enough
  // to cover that.
  After(0.35f, [this] { blocker_.SetActive(false); });
  if (result != VideoResult::Finished) return banner_.ShowFailure();

  if (IsBadge(selected_)) {
    GivePicked(selected_);
  } else if (!GiveRandom()) {
    // Nothing was left to draw, so nothing is celebrated. The offer comes back with the next unequipped card.
    active_ = false;
    Object& banner = banner_.group;
    tween::Scale(banner, 0, kPopSeconds).With(Ease::InBack).Then([&banner] { banner.SetActive(false); });
    return;
  }
  After(0.15f, [this] { PlayGiftConfetiAfterAd(); });
  AudioManager::PlayEffect2(loadout_sound::kLucky);
  // Remembers at which match count the gift was given.
  Prefs::SetInt(pref::kLastGameWithGift, Data().profile.TsGames);

  active_ = false;
  Object& banner = banner_.group;
  tween::MoveY(banner, kBannerGoneY, 0.3f).With(Ease::InCubic).Delay(0.2f).Then([&banner] {
    banner.SetActive(false);
  });
}

// The callback gets false at once when no ad is ready. With no free slot it is not called at all,
// and the flag raised by CheckSlot is the only answer.
void GiftOffer::WatchForShownBadge(BadgeId badge, std::function<void(bool given)> done) {
  if (!BadgeAdIsReady()) {
    AudioManager::AudioTouch();
    return done(false);
  }
  if (!CheckSlot()) return;
  PlayBadgeAd(AdSource::UnlockPopup, {*this, [this, badge, done = std::move(done)](VideoResult result) {
                                        const bool given = result == VideoResult::Finished;
                                        // The allowance is spent before the callback closes the
                                        // popup, so the banner that returns afterwards is judged
                                        // by what is left.
                                        if (given) GivePicked(badge);
                                        done(given);
                                      }});
}

bool GiftOffer::GiveRandom() {
  const std::vector<BadgeId> candidates = manager_.loadout.GiftCandidates();
  // Leaves before the allowance is cleared, so a draw without candidates does not use it up.
  if (candidates.empty()) {
    crash::Notify("Failed to get a giftable badge number on the GiftBadge Ad Callback");
    return false;
  }
  const BadgeId badge = Rng().Pick(candidates);
  canHaveRandom_ = false;
  Data().gifts.OnRandomGiftBadgeGiven(badge);
  manager_.Card(badge).EquipFreeBadgeFromAd();
  return true;
}

void GiftOffer::GivePicked(BadgeId badge) {
  // The specific allowance goes first. With both left, a picked badge still leaves the random gift
  // for later, and with only the random one left it uses that.
  if (std::exchange(canHaveSpecific_, false)) {
    Data().gifts.OnSpecificGiftBadgeGiven(badge);
  } else if (std::exchange(canHaveRandom_, false)) {
    Data().gifts.OnRandomGiftBadgeGiven(badge);
  }
  manager_.Card(badge).EquipFreeBadgeFromAd();
}

void GiftOffer::PlayGiftConfetiAfterAd() const {
  // Runs 0.15 seconds after the ad, before the badge is equipped, hence the + 1: with one badge in
  // the bar the confetti bursts over slot 2. The limit keeps the number within the bar.
  const int slot = std::min(manager_.loadout.NumOfBadges() + 1, BadgeBar::kSlots);
  Particles& confetti = AddConfetti(manager_.GetObject(), {}, 30);
  confetti.style.life = 1;
  confetti.GetObject().SetWorldPosition(manager_.bar.Slot(slot).GetObject().WorldPosition());
  confetti.Play();
  confetti.GetObject().DestroyAfter(1);
}

}  // namespace tavomi
