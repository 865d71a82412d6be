/*
 * Loads, shows and replaces full-screen ads, and turns their events into results for a caller or
 * into a scene load. A rewarded ad runs from `TryShowVideo` through the signals connected in
 * `Keep` to `EndVideo`, which starts when the app resumes; `EnsureAdShown` covers an ad that never
 * opens. An interstitial has no callback: `sceneAfterAd_` holds the scene to load once it is over.
 * `showingAd_` tells the two apart on resume, so it is set for rewarded ads only.
 */
#include "store/ads/AdManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

/// A rewarded ad that has not opened by then has failed.
constexpr float kOpenWithinSeconds = 3;
/// The reward may be reported a little after the app has come back.
constexpr float kResumeSeconds = 0.4f;

constexpr std::string_view kVideoFailed = "Rewarded video failed";

}  // namespace

AdManager& AdManager::Instance() {
  auto& instance = Global<Ref<AdManager>>();
  if (!instance) {
    Object& object = Object::Create("AdManager");
    object.KeepAcrossScenes();
    instance = object.Add<AdManager>();
  }
  return *instance;
}

AdManager::AdManager() : service_(Platform::Get().ads) {
  privacy.Settled.Connect(*this, [this] { InitAdNetwork(); });
  DataControl& data = Data();
  data.SceneChanged.Connect(*this, [this](SceneIndex, SceneIndex) { OnSceneLeft(); });
  data.purchases.AdsRemoved.Connect(*this, [this] { SetUserAsPremium(true); });
  data.reports.AdsAreRemoved = {*this, [this] { return adsRemoved; }};
}

void AdManager::SetUserAsPremium(bool isPremium) {
  adsRemoved = isPremium;
  // Covers a start that `InitAdNetwork` turned down earlier because ads were removed at the time.
  if (!isPremium && network_ == NetworkState::Off && !privacy.ForbidsAds()) InitAdNetwork();
  UserIsPremiumCallback.CallOnce(isPremium);
}

void AdManager::InitAdNetwork() {
  // Comes before the early return, so analytics start even where no ads will.
  AnalyticsManager::Init();
  if (adsRemoved || network_ != NetworkState::Off || privacy.ForbidsAds()) return;

  network_ = NetworkState::Initializing;
  service_.Initialize(!PrivacyFlow::UserOver13(), Guarded(*this, [this](const std::string& state) {
    log::Debug("The ad network has started: {}", state);
    network_ = NetworkState::Started;
    // `None` is 0 and has no ad, so the loop starts at 1.
    for (int placement = 1; placement <= kAdPlacementCount; ++placement)
      LoadNewAdForPlacement(AdPlacement{placement});
  }));
}

void AdManager::OnSceneLeft() {
  SceneChanged();
  UserIsPremiumCallback.Clear();
  sceneAfterAd_ = {};
}

void AdManager::LoadNewAdForPlacement(AdPlacement placement) {
  if (privacy.ForbidsAds()) return;
  // The slot is empty until the new ad arrives, and stays so if loading fails; `ShowableAd`
  // returns null meanwhile.
  ads_.erase(placement);
  const AdKind kind = IsRewarded(placement) ? AdKind::Rewarded : AdKind::Interstitial;
  const std::string& unit = Platform::Get().settings.adUnits.at(std::string(NameOf(placement)));
  const auto loaded = [this, placement](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
    if (ad) return Keep(placement, std::move(ad));
    log::Info("No ad for {}: {}", NameOf(placement), error);
  };
  service_.Load(kind, unit, Guarded(*this, loaded));
}

void AdManager::Keep(AdPlacement placement, std::shared_ptr<FullScreenAd> ad) {
  if (IsRewarded(placement)) {
    ad->Opened.Connect(*this, [this] { watchdog_.Stop(); });
    // Only noted here; `EndVideo` reports the success once the app is back.
    ad->Rewarded.Connect(*this, [this] { adFinished_ = true; });
    ad->Closed.Connect(*this, [this] {
      if (!adFinished_) Report(VideoResult::Skipped, "Rewarded video skipped");
    });
    ad->FailedToShow.Connect(*this, [this] { Report(VideoResult::Failed, kVideoFailed); });
  } else {
    ad->Closed.Connect(*this, [this, placement] { TryLoadInterstitial(placement); });
    // Loads the scene without waiting for a resume, as an ad that was not shown need not cause
    // one.
    ad->FailedToShow.Connect(*this, [this] { ChangeSceneAfterChallengeAd(); });
  }
  ads_[placement] = std::move(ad);
}

FullScreenAd* AdManager::ShowableAd(AdPlacement placement) const {
  const auto slot = ads_.find(placement);
  return slot != ads_.end() && slot->second->CanShow() && !privacy.ForbidsAds() ? slot->second.get()
                                                                                : nullptr;
}

bool AdManager::IsVideoReady(AdPlacement placement) const {
  if (adsRemoved) return true;
  if (placement == AdPlacement::None) log::Error("Asked for an ad without a placement");
  return IsRewarded(placement) && ShowableAd(placement) && Data().network.IsNetworkReachable();
}

void AdManager::TryShowVideo(AdPlacement placement, Callback<void(VideoResult)> callback) {
  AudioManager::AudioTouch();
  if (adsRemoved) {
    SeenAdThisGameLoop = true;
    return callback(VideoResult::Finished);
  }
  if (showingAd_) return;
  if (!IsVideoReady(placement)) return callback(VideoResult::Failed);

  videoCallback_ = std::move(callback);
  adFinished_ = false;
  showingAd_ = true;
  curRewardedAdShown_ = placement;
  // Started before `Show`, so that an `Opened` sent from within that call finds a watchdog to
  // stop.
  watchdog_ = Run(EnsureAdShown());
  ShowableAd(placement)->Show();
  crash::LeaveBreadcrumb("Starting rewarded video");
}

void AdManager::CancelAdCallback() {
  videoCallback_.Clear();
  watchdog_.Stop();
}

void AdManager::SceneChanged() {
  CancelAdCallback();
  showingAd_ = false;
}

Routine AdManager::EnsureAdShown() {
  co_await RealSeconds(kOpenWithinSeconds);
  if (adFinished_) co_return;
  // Cleared before the callback, which may then ask for another video at once.
  showingAd_ = false;
  crash::LeaveBreadcrumb(kVideoFailed);
  videoCallback_.CallOnce(VideoResult::Failed);
}

Routine AdManager::EndVideo() {
  co_await RealSeconds(kResumeSeconds);
  SeenAdThisGameLoop = true;
  if (adFinished_) Report(VideoResult::Finished, "Rewarded video completed");
  videoCallback_.Clear();
  adFinished_ = showingAd_ = false;
  LoadNewAdForPlacement(curRewardedAdShown_);
}

// The callback stays set, so one ad can report twice: a failed show reports `Failed` here, and
// `EnsureAdShown` does so again if its three seconds run out.
void AdManager::Report(VideoResult result, std::string_view breadcrumb) {
  if (!videoCallback_) return;
  videoCallback_(result);
  crash::LeaveBreadcrumb(breadcrumb);
}

// A pause stops the watchdog, since its time must not run out behind an open ad. On resume,
// `showingAd_` means that a rewarded ad has ended; otherwise a waiting scene is loaded, if there
// is one. The `IsRunning` check keeps a second resume within 0.4 seconds from starting `EndVideo`
// twice.
void AdManager::OnPause(bool paused) {
  if (paused)
    watchdog_.Stop();
  else if (!showingAd_)
    ChangeSceneAfterChallengeAd();
  else if (!ending_.IsRunning())
    ending_ = Run(EndVideo());
}

void AdManager::TryLoadInterstitial(AdPlacement placement) {
  if (!adsRemoved && IsInterstitial(placement) && !ShowableAd(placement)) LoadNewAdForPlacement(placement);
}

bool AdManager::TryShowInterstitial(AdPlacement placement) {
  if (adsRemoved || !IsInterstitial(placement) || !Data().network.IsNetworkReachable()) return false;
  FullScreenAd* ad = ShowableAd(placement);
  if (!ad) {
    // There is nothing to show now, so an ad is requested for the next time.
    TryLoadInterstitial(placement);
    return false;
  }
  AnalyticsManager::LogEvent(Event::Intersitial_Ad_Shown);
  AnalyticsManager::AddToUserProperty(UserProperty::Interstitials_Watched);
  ad->Show();
  return true;
}

void AdManager::TryShowChallengeInterstitial(bool toMenu) {
  Data().challengeAd.ChallengeAdShown();
  ChangeSceneAfterInterstitial(AdPlacement::InterstitialDeadlyChallenges, toMenu);
}

void AdManager::TryShowInterstitialAfterSoloLoop(bool toMenu) {
  ChangeSceneAfterInterstitial(AdPlacement::InterstitialSoloGameOver, toMenu);
}

void AdManager::ChangeSceneAfterInterstitial(AdPlacement placement, bool toMenu) {
  // The resume after the interstitial must not be taken for the end of a rewarded ad that never opened.
  SceneChanged();
  // Set before the attempt, since both a failed show and the resume read it.
  sceneAfterAd_ = toMenu ? "titlescreen" : "singleplayerGame";
  if (!TryShowInterstitial(placement)) ChangeSceneAfterChallengeAd();
}

void AdManager::ChangeSceneAfterChallengeAd() {
  // `exchange` empties the name first, so when a failed show and a resume both come here, the
  // scene loads once.
  if (!sceneAfterAd_.empty()) Scenes::Get().Load(std::exchange(sceneAfterAd_, {}));
}

}  // namespace tavomi
