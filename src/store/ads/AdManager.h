#pragma once

#include <map>
#include <memory>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "store/ads/AdPlacement.h"
#include "store/privacy/PrivacyFlow.h"

namespace tavomi {

class AdService;
class FullScreenAd;

/// The one place that talks to the ad network, for the life of the process. It keeps an ad loaded for each
/// placement, and starts the network and the analytics once the privacy flow allows it.
///
///     AdManager::Instance().TryShowVideo(AdPlacement::RewardedVideoShop, {*this, [this](VideoResult result)
///     {
///       if (result == VideoResult::Finished) Grant();
///     }});
class AdManager final : public Component {
 public:
  /// Stands in for the watch icon while ads are removed. White, to be painted.
  static constexpr Sprite kPremiumButton{"icons/star"};

  /// The first call creates it. The privacy flow begins with the next scene that is loaded.
  static AdManager& Instance();

  AdManager();

  /// Always true while ads are removed.
  bool IsVideoReady(AdPlacement placement) const;
  /// Plays the click. With ads removed, or with no ad ready, the result comes inside this call. There is none
  /// when another ad is pending, or when the scene changes first.
  void TryShowVideo(AdPlacement placement, Callback<void(VideoResult)> callback = {});
  /// Forgets the pending callback. The ad itself stays pending.
  void CancelAdCallback();
  /// Forgets the pending ad altogether.
  void SceneChanged();
  /// From `TryShowVideo` until shortly after the ad has gone.
  bool ShowingAd() const { return showingAd_; }

  void TryLoadInterstitial(AdPlacement placement);
  /// Whether one is shown.
  bool TryShowInterstitial(AdPlacement placement);
  /// These load the main menu or a new match: after the interstitial, or at once when there is none.
  void TryShowChallengeInterstitial(bool toMenu);
  void TryShowInterstitialAfterSoloLoop(bool toMenu);

  /// Whether the player owns ad removal, as the purchase manager has found.
  void SetUserAsPremium(bool isPremium);

  bool adsRemoved = false;
  /// A rewarded ad was seen, or passed over because ads are removed, since the match scene began.
  bool SeenAdThisGameLoop = false;
  /// Called once, with the next answer about ad removal. A scene load clears it.
  Callback<void(bool)> UserIsPremiumCallback;

  PrivacyFlow privacy;

  void OnSceneLoaded() override { privacy.Begin(); }
  void OnPause(bool paused) override;

 private:
  enum class NetworkState { Off, Initializing, Started };

  void InitAdNetwork();
  void OnSceneLeft();

  void LoadNewAdForPlacement(AdPlacement placement);
  void Keep(AdPlacement placement, std::shared_ptr<FullScreenAd> ad);
  FullScreenAd* ShowableAd(AdPlacement placement) const;

  Routine EnsureAdShown();
  Routine EndVideo();
  void Report(VideoResult result, std::string_view breadcrumb);

  void ChangeSceneAfterInterstitial(AdPlacement placement, bool toMenu);
  void ChangeSceneAfterChallengeAd();

  AdService& service_;
  NetworkState network_ = NetworkState::Off;
  std::map<AdPlacement, std::shared_ptr<FullScreenAd>> ads_;

  Callback<void(VideoResult)> videoCallback_;
  AdPlacement curRewardedAdShown_ = AdPlacement::None;
  bool showingAd_ = false;
  bool adFinished_ = false;
  RoutineRun watchdog_, ending_;

  /// The scene that waits for an interstitial to end.
  std::string_view sceneAfterAd_;
};

}  // namespace tavomi
