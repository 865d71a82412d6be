/*
 * Gives a banner one of three looks: the open offer, the failed ad and the gift that cools down.
 * All three go through Show, which clears the failed mark and stops the icon's pulse before the
 * caller adds what belongs to its own look. The banner pays out nothing itself, as a press is just
 * passed on through `Pressed`.
 */
#include "store/shop/FreeTavocoinsBannerHandler.h"

#include "store/ads/AdBtnLinesAnim.h"
#include "store/ads/AdIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr offer::BannerColors kFailed{offer::kFailedBanner, Color::Bytes(225, 112, 124)};
constexpr offer::BannerColors kInactive{Color::Bytes(45, 45, 45), Color::Bytes(86, 86, 86)};
constexpr Color kInactiveInk = Color::Bytes(127, 127, 127);

}  // namespace

FreeTavocoinsBannerHandler::FreeTavocoinsBannerHandler()
    : picture_(AddPicture(GetObject(), {-385, 0}, {130, 130}, {})),
      text_(AddLabel(GetObject(), {-30, 0}, {540, 170}, {}, type::kValue.Sized(44).In(kWhite).Left())),
      button_(AddButton(GetObject(), "FreeCoins", {355, 0}, {196, 144}, {})),
      adIcon_(AddAdIcon(button_.Face(), {}, 76)) {
  button_.OnClick([this] { Pressed.Emit(); });
  // A tick writes the text whatever the look, so a count still running would also replace the text
  // of the other two.
  countdown.Ticked.Connect(
      *this, [this](const std::string& left) { text_.text = GetText("StoreNextGiftIn", left); });
}

void FreeTavocoinsBannerHandler::SetDefaultColors() {
  Show(offer::kBanner, kWhite, "store/coin-gold",
       fmt::format("{}{} tavocoins\n<size=34>{}", GetText("GameOverAdTitle"), kCoins,
                   GetText("GameOverAdSubtitleMid")));
  // Has to follow Show, which stops the pulse.
  adIcon_.StartPulse();
  adIcon_.Lines().AnimateLines();
}

void FreeTavocoinsBannerHandler::SetAdFailedColors() {
  Show(kFailed, kWhite, offer::kSadFace, GetText("AdFailedTxtMerged"));
  // Show clears the mark, so it is set afterwards.
  failedMode_ = true;
}

void FreeTavocoinsBannerHandler::SetInactiveColors() {
  Show(kInactive, kInactiveInk, "store/coin-gold", GetText("StoreNextGiftLater"));
}

void FreeTavocoinsBannerHandler::Show(offer::BannerColors colors, Color ink, Sprite picture,
                                      std::string text) {
  failedMode_ = false;
  Skin(*GetObject().Get<Graphic>(), colors.background);
  button_.SetPaint(colors.button);
  picture_.SetSprite(picture);
  picture_.color = ink;
  text_.text = std::move(text);
  adIcon_.SetPaint(ink);
  adIcon_.StopPulse();
}

}  // namespace tavomi
