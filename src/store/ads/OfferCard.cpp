/*
 * Builds the popup's card once and then only swaps its picture, texts and colours. `Show` fills it
 * for an offer and `ShowNoAd` turns it red; both go through `Recolor`, which sets the whole colour
 * scheme in one place. The click handlers and the movement are left to the holder, through the
 * public members.
 */
#include "store/ads/OfferCard.h"

#include "store/ads/AdIcon.h"
#include "store/ads/OfferLook.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

struct Colors {
  Color background, top, watchButton;
};
constexpr Colors kBlue{Color::Bytes(65, 83, 110), Color::Bytes(88, 108, 137), Color::Bytes(110, 143, 183)};
constexpr Colors kRed{Color::Bytes(105, 47, 65), Color::Bytes(198, 54, 78), Color::Bytes(158, 89, 115)};

constexpr Vec2 kSize{920, 760};
constexpr float kBarHeight = 110;
// The centre is at 380 - 30 = 350, so the 260-unit circle reaches 480, 100 above the top edge of
// the card.
constexpr Vec2 kMedallion{0, kSize.y / 2 - 30};
constexpr float kDismissShade = 0.72f;

}  // namespace

// Members are built in the order of the class: `panel` comes first as the parent of the others,
// and `watch` before `watchIcon`, which sits on its face.
OfferCard::OfferCard(Object& parent, std::string name, Vec2 position)
    : panel(AddPanel(parent, std::move(name), position, kSize)),
      topBar_(AddBox(panel, {0, (kSize.y - kBarHeight) / 2}, {kSize.x, kBarHeight}, kBlue.top,
                     {kPanelRadius, kPanelRadius, 0, 0})),
      topCircle_(AddBox(panel, kMedallion, {260, 260}, kBlue.top, kFullyRound)),
      picture_(AddPicture(panel, kMedallion, {190, 190}, {})),
      title_(AddLabel(panel, {0, 155}, {820, 100}, {}, type::kTitle.Sized(68).In(palette::kPale))),
      upper_(AddLabel(panel, {0, 55}, {820, 70}, {}, type::kValue.Sized(44).In(palette::kGold))),
      lower_(AddLabel(panel, {0, -45}, {820, 120}, {}, type::kBody.Sized(42).In(palette::kPale))),
      dismiss(AddIconButton(panel, "DismissOffer", {-295, -245}, {230, 170}, icons::kClose)),
      watch(AddButton(panel, "WatchAd", {130, -245}, {560, 170}, {})),
      watchIcon(AddAdIcon(watch.Face(), {}, 96)) {
  Recolor(false);
}

void OfferCard::Show(Sprite picture, std::string title, std::string upper, std::string lower) {
  // Undoes the red that an earlier `ShowNoAd` may have left.
  Recolor(false);
  picture_.SetSprite(picture);
  title_.text = std::move(title);
  upper_.text = std::move(upper);
  lower_.text = std::move(lower);
}

void OfferCard::ShowNoAd() {
  Recolor(true);
  picture_.SetSprite(offer::kSadFace);
  upper_.text = GetText("AdFailedTxtUp");
  lower_.text = GetText("AdFailedTxtDown");
}

void OfferCard::Recolor(bool failed) {
  const Colors& colors = failed ? kRed : kBlue;
  Skin(*panel.Get<Graphic>(), colors.background);
  Skin(topBar_, colors.top);
  Skin(topCircle_, colors.top);
  watch.SetPaint(colors.watchButton);
  dismiss.SetPaint(colors.background.Shaded(kDismissShade));
}

}  // namespace tavomi
