#pragma once

#include "engine/scene/Component.h"
#include "store/ads/OfferLook.h"
#include "store/shop/GiftCountdown.h"

namespace tavomi {

class AdIcon;
class Button;
class Image;
class Label;

/// The three looks of the store's banner that gives coins for an ad. The driver knows its button as
/// "FreeCoins".
class FreeTavocoinsBannerHandler final : public Component {
 public:
  static constexpr int kCoins = 15;

  FreeTavocoinsBannerHandler();

  void SetDefaultColors();
  void SetAdFailedColors();
  /// While the gift cools down.
  void SetInactiveColors();
  bool FailedMode() const { return failedMode_; }

  Signal<> Pressed;
  /// While it runs, it takes the place of the text.
  GiftCountdown countdown;

 private:
  void Show(offer::BannerColors colors, Color ink, Sprite picture, std::string text);

  Image& picture_;
  Label& text_;
  Button& button_;
  AdIcon& adIcon_;
  bool failedMode_ = false;
};

}  // namespace tavomi
