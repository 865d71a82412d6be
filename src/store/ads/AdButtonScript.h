#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "store/ads/AdPlacement.h"
#include "store/ads/OfferLook.h"

namespace tavomi {

class AdIcon;
class Button;
class Image;
class Label;

enum class AdRewardType { None = 0, Low = 1, Mid = 2, High = 3 };

/// The coins for the game-over ad; 0 for a tier that does not exist.
int GetRewardVal(AdRewardType type, int tier);

/// The banner on the game-over screen of a classic match that offers coins for an ad. The coins arrive
/// through `Data().purchases.AdRewardedInMatch`. The driver knows its buttons as "WatchCoinAd" and
/// "DismissCoinAd".
class AdButtonScript final : public Component {
 public:
  /// It takes the lowest `kHeight` units of its parent.
  static constexpr float kHeight = 200;

  AdButtonScript();

  void WillShowAdBanner(AdRewardType type = AdRewardType::Mid);
  void HideAds();

  /// Whether the game-over screen takes input yet. While it is unset, it does.
  Callback<bool()> ReadyToGo;

 private:
  void Watch();
  void Dismiss();
  void HandleAdResult(VideoResult result);
  void ShowFailed();
  void Recolor(offer::BannerColors colors);

  Image& icon_;
  Label& title_;
  Label& subtitle_;
  Button& watch_;
  AdIcon& watchIcon_;
  Button& dismiss_;
  int rewardValue_ = 0;
  bool pressable_ = false;
};

/// Hidden, at the bottom edge of the parent.
AdButtonScript& AddAdBanner(Object& parent);

}  // namespace tavomi
