/*
 * Lays out the banner once and repaints it as an offer or a failure, both through Show, which sets
 * icon, texts and colours together so that no state leaves traces in the next. A press on the
 * button is only passed on through Watch; playing the ad and giving the badge are up to the
 * listener.
 */
#include "badges/offers/GiftBanner.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/Touchable.h"
#include "store/ads/AdIcon.h"
#include "store/ads/AdManager.h"
#include "store/ads/OfferLook.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kHeight = 184;
constexpr float kIconSize = 128;
/// From each edge to the middle of the icon or the button, and to the texts.
constexpr float kInset = 98, kTextInset = 186;
constexpr Sprite kSurprise{"store/gift"};

}  // namespace

// The icon reaches 98 + 64 = 162 from its edge and the button 98 + 70 = 168, so texts that keep
// 186 from both edges clear them.
GiftBanner::GiftBanner(Object& parent, std::string name, Vec2 position, float width)
    : group(AddPanel(parent, "GiftBanner", position, {width, kHeight})),
      icon_(AddPicture(group, {kInset - width / 2, 0}, Vec2(kIconSize), kSurprise)),
      upper_(AddLabel(group, {0, 44}, {width - 2 * kTextInset, 60}, "", type::kValue.Sized(42).Left())),
      lower_(AddLabel(group, {0, -30}, {width - 2 * kTextInset, 88}, "", type::kCaption.Sized(32).Left())),
      watch_(AddButton(group, std::move(name), {width / 2 - kInset, 0}, Vec2(140), "")),
      watchIcon_(AddAdIcon(watch_.Face(), {}, 72)) {
  watch_.OnClick([this] { Watch.Emit(); });
  // The strip itself only answers a touch with a sound.
  TouchableOf(group).Click.Connect(group, [](const Pointer&) { AudioManager::AudioTouch(); });
  watchIcon_.StartPulse();
}

void GiftBanner::ShowOffer(BadgeId badge, bool tryIt) {
  const Sprite icon = IsBadge(badge) ? BadgeSprite(badge) : kSurprise;
  const auto [background, button] = offer::kBanner;
  // With ads removed the texts change and `tryIt` has no effect, but the icon and colours are
  // those of the usual offer.
  if (AdManager::Instance().adsRemoved) {
    Show(icon, GetText("AdsRemovedTopTxt"), GetText("AdsRemovedBottomTxt"), background, button);
  } else {
    Show(icon, GetText("GiftBannerTxt"),
         tryIt ? GetText("AdPlacementBadgesTryItBanner") : GetText("GiftBannerBottomTxt"), background,
         button);
  }
}

void GiftBanner::ShowFailure() {
  // The button stays in place and is only recoloured, until ShowOffer brings the usual look back.
  Show(offer::kSadFace, GetText("AdFailedTxtUp"), GetText("AdFailedTxtDown"), offer::kFailedBanner,
       failedButton);
}

void GiftBanner::Show(Sprite icon, std::string upper, std::string lower, Paint background, Paint button) {
  icon_.SetSprite(icon);
  upper_.text = std::move(upper);
  lower_.text = std::move(lower);
  Skin(*group.Get<Graphic>(), background);
  // The ink comes from the background, so the texts change along with it.
  for (Label* label : {&upper_, &lower_}) Skin(*label, background.Ink());
  watch_.SetPaint(button);
}

}  // namespace tavomi
