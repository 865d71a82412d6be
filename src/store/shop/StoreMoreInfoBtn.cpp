/*
 * Builds a badge's tile, whose try button shows either the offer to try or the time left, and goes
 * away once the badge is owned. StoreGifts drives the first two through SetTryable and the
 * countdown; StoreManager calls ShowOwnership when the store opens and after a badge or a special
 * is bought. Presses are only passed on as signals.
 */
#include "store/shop/StoreMoreInfoBtn.h"

#include "core/profile/DataControl.h"
#include "store/ads/OfferLook.h"
#include "store/purchases/Catalogue.h"
#include "store/shop/PurchaseBtnScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kButtonSize{204, 112};
constexpr float kButtonX = 110, kButtonY = -130;

}  // namespace

StoreMoreInfoBtn::StoreMoreInfoBtn(StoreItemCode item)
    : badge(StoreCodeToBadgeNum(item)),
      tryIt_(AddButton(GetObject(), "Try" + NameOf(item), {-kButtonX, kButtonY}, kButtonSize, {},
                       offer::kBanner.button)),
      buy_(AddPurchaseButton(GetObject(), {kButtonX, kButtonY}, kButtonSize, item)),
      ribbon_(AddPicture(GetObject(), {-170, 146}, {84, 84}, "store/gift").GetObject()) {
  Object& info = GetObject().AddChild("Info" + NameOf(item), {0, 72}, {440, 270});
  AddPicture(info, {0, 34}, {170, 170}, ProductPicture(item));
  AddLabel(info, {0, -98}, {430, 84}, ProductName(item), type::kValue.Sized(38));
  AddIcon(info, {178, 84}, 52, icons::kInfo, palette::kQuietText);
  MakePressable(info, [this] { InfoPressed.Emit(); });

  ribbon_.SetActive(false);
  tryIt_.SetTextSize(38).OnClick([this] { TryPressed.Emit(); });
  // Nothing here undoes this when the time is up: SetTryable has to be called again, as StoreGifts
  // does on Finished.
  countdown.Ticked.Connect(*this,
                           [this](const std::string& left) { tryIt_.SetInteractable(false).SetText(left); });
}

void StoreMoreInfoBtn::SetTryable(bool tryable) {
  if (countdown.IsRunning()) return;
  tryIt_.SetInteractable(tryable).SetText(GetText("AdPlacementStoreBadgesTryItBtn"));
}

void StoreMoreInfoBtn::SetGifted(bool gifted) { ribbon_.SetActive(gifted); }

void StoreMoreInfoBtn::ShowOwnership() {
  if (!Data().purchases.OwnedBadge(badge)) return;
  tryIt_.GetObject().SetActive(false);
  // The buy button takes the room of both. With centres at -110 and 110 and a width of 204 they
  // reach from -212 to 212, so it moves to 0 and becomes 424 wide.
  Object& buy = buy_.GetObject();
  buy.position.x = 0;
  buy.size.x = 2 * kButtonX + kButtonSize.x;
  buy_.SetAsOwned();
}

}  // namespace tavomi
