#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "store/ads/OfferCard.h"

namespace tavomi {

class Dimmer;

enum class AdPanelMode {
  None = 0,
  BoostBadges = 1,
  LastChance = 2,
  ChallengeStrikes = 3,
  ChallengeTimeup = 4,
  NoVersusLives = 5,
};

/// The popup that offers something for a rewarded ad. It never shows the ad itself: the caller's `onAd` does,
/// and closes the popup when it is done. It works while game time stands still, and takes no request while it
/// slides. The driver knows its buttons as "WatchAd" and "DismissOffer".
class RewardedAdPopupHandler final : public Component {
 public:
  using Action = std::function<void()>;

  RewardedAdPopupHandler();

  /// `onAd` runs at each press of the watch button that finds an ad ready; otherwise the popup turns red.
  void ShowAdPanel(AdPanelMode mode, Action onDismiss, Action onAd, Action onShown = {});
  /// Closes it, and then runs `onDismiss`. This is also the way for the back key.
  void DismissBtnPressed();
  /// Closes it without `onDismiss`.
  void HideAdPanel();
  void SetErrorPanelMode() { card_.ShowNoAd(); }

  /// From the start of the slide in to the end of the slide out.
  bool ShowingAdPanel() const { return showingAdPanel_; }

 private:
  void AdBtnPressed();
  void ShowOffer();
  void SlideOut(Action then);

  Dimmer& dimmer_;
  OfferCard card_;
  AdPanelMode curMode_ = AdPanelMode::None;
  Action dismissAction_, adAction_;
  bool movingAdPanel_ = false;
  bool showingAdPanel_ = false;
};

/// Covers the parent, which is best the canvas. Set its object's `order` to lift it over other things.
RewardedAdPopupHandler& AddRewardedAdPopup(Object& parent);

}  // namespace tavomi
