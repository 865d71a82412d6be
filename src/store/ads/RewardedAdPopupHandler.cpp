/*
 * Slides an offer card in and out over a dimmed background and passes button presses on to the
 * caller's actions. `ShowAdPanel` stores the mode and the actions, `AdBtnPressed` checks for an ad
 * before it runs the ad action, and both ways of closing meet in `SlideOut`. `movingAdPanel_`
 * blocks presses and calls during a slide, while `showingAdPanel_` stays true until the card is
 * gone.
 */
#include "store/ads/RewardedAdPopupHandler.h"

#include "core/audio/AudioManager.h"
#include "store/ads/AdIcon.h"
#include "store/ads/AdManager.h"
#include "store/ads/OfferLook.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kShownY = -463, kHiddenY = -1700;
constexpr float kSlideSeconds = 0.3f;
constexpr float kBoostOutDelay = 0.2f, kBoostOutSeconds = 0.4f;

struct Offer {
  AdPanelMode mode;
  AdPlacement placement;
  Sprite picture;
  std::string_view title, upper, lower;
  /// It saves the match, which with ads removed is plain good news.
  bool rescue = false;
};

// Looked up by mode, so the order of the rows is free. `LastChance` and `ChallengeStrikes` look
// alike but use different placements. `None` has no row, so `OfferOf` returns null for it.
constexpr std::array<Offer, 5> kOffers{{
    {AdPanelMode::BoostBadges, AdPlacement::RewardedVideoSoloEquipBadges, "store/boost",
     TextKey("BoostBadgesTitle"), TextKey("BoostBadgesAdBarUp"), TextKey("BoostBadgesAdBarDown")},
    {AdPanelMode::LastChance, AdPlacement::RewardedVideoSoloGameOver, "store/last-chance",
     TextKey("LastChanceTitle"), TextKey("LastChanceAdBarUp"), TextKey("LastChanceAdBarDown"), true},
    {AdPanelMode::ChallengeStrikes, AdPlacement::RewardedVideoDeadlyChallengeOver, "store/last-chance",
     TextKey("LastChanceTitle"), TextKey("LastChanceAdBarUp"), TextKey("LastChanceAdBarDown"), true},
    {AdPanelMode::ChallengeTimeup, AdPlacement::RewardedVideoDeadlyChallengeOver, "store/boost",
     TextKey("AdPlacementChallengesExtraTimeTitle"), TextKey("ExtraTimeAdBarUp"),
     TextKey("ExtraTimeAdBarDown"), true},
    {AdPanelMode::NoVersusLives, AdPlacement::RewardedVideoVersus, "store/extra-life",
     TextKey("SubscriptionPanelTitle"), TextKey("MoreLivesAdTop"), TextKey("MoreLivesAdBottom")},
}};

const Offer* OfferOf(AdPanelMode mode) {
  const auto found = std::ranges::find(kOffers, mode, &Offer::mode);
  return found != kOffers.end() ? &*found : nullptr;
}

}  // namespace

RewardedAdPopupHandler::RewardedAdPopupHandler()
    : dimmer_(AddDimmer(GetObject())), card_(GetObject(), "Offer", {0, kHiddenY}) {
  card_.panel.SetActive(false);
  card_.watch.OnClick([this] { AdBtnPressed(); });
  card_.dismiss.OnClick([this] { DismissBtnPressed(); });
}

void RewardedAdPopupHandler::ShowAdPanel(AdPanelMode mode, Action onDismiss, Action onAd, Action onShown) {
  // A call during a slide is dropped whole: its actions are not kept and its `onShown` does not
  // run.
  if (movingAdPanel_) return;
  curMode_ = mode;
  dismissAction_ = std::move(onDismiss);
  adAction_ = std::move(onAd);
  ShowOffer();

  movingAdPanel_ = showingAdPanel_ = true;
  AudioManager::PopupIn();
  dimmer_.Show();
  card_.panel.SetActive(true);
  card_.watchIcon.StartPulse(Clock::Real);
  tween::MoveY(card_.panel, kShownY, kSlideSeconds)
      .With(Ease::OutCubic)
      .RealTime()
      .Then([this, onShown = std::move(onShown)] {
        // Cleared before `onShown`, so that it can close the popup again; `SlideOut` would
        // otherwise ignore it.
        movingAdPanel_ = false;
        if (onShown) onShown();
      });
}

void RewardedAdPopupHandler::ShowOffer() {
  const Offer* shown = OfferOf(curMode_);
  // Without a row for the mode the card keeps its last texts.
  if (!shown) return;
  if (AdManager::Instance().adsRemoved) {
    card_.Show(shown->rescue ? offer::kHappyFace : shown->picture, GetText(shown->title),
               GetText("AdsRemovedTopTxt"), GetText("AdsRemovedBottomTxt"));
  } else {
    card_.Show(shown->picture, GetText(shown->title), GetText(shown->upper), GetText(shown->lower));
  }
}

void RewardedAdPopupHandler::AdBtnPressed() {
  const AdManager& ads = AdManager::Instance();
  if (movingAdPanel_ || ads.ShowingAd()) return;
  const Offer* shown = OfferOf(curMode_);
  // A mode without an offer asks for `None`, which counts as ready only while ads are removed;
  // otherwise the card turns red.
  if (!ads.IsVideoReady(shown ? shown->placement : AdPlacement::None)) return SetErrorPanelMode();
  // Runs a copy, because the action may call `ShowAdPanel`, which replaces `adAction_` while the
  // action is still running.
  if (const Action action = adAction_) action();
}

void RewardedAdPopupHandler::DismissBtnPressed() { SlideOut(dismissAction_); }

void RewardedAdPopupHandler::HideAdPanel() { SlideOut({}); }

void RewardedAdPopupHandler::SlideOut(Action then) {
  // A second press during the slide does nothing, so `then` runs once.
  if (movingAdPanel_ || !showingAdPanel_) return;
  movingAdPanel_ = true;
  AudioManager::PopupOut();
  dimmer_.Hide();
  // `BoostBadges` leaves on game time, gone after 0.2 + 0.4 = 0.6 seconds; the others take 0.3
  // seconds of real time.
  const Tween slide = curMode_ == AdPanelMode::BoostBadges
                          ? tween::MoveY(card_.panel, kHiddenY, kBoostOutSeconds).Delay(kBoostOutDelay)
                          : tween::MoveY(card_.panel, kHiddenY, kSlideSeconds).RealTime();
  slide.With(Ease::InCubic).Then([this, then = std::move(then)] {
    card_.panel.SetActive(false);
    // Cleared before `then`, which may open the popup again.
    movingAdPanel_ = showingAdPanel_ = false;
    if (then) then();
  });
}

RewardedAdPopupHandler& AddRewardedAdPopup(Object& parent) {
  return parent.AddChild("RewardedAdPopup").Stretch().Add<RewardedAdPopupHandler>();
}

}  // namespace tavomi
