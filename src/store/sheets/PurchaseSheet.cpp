/*
 * Builds a sheet that slides up from the bottom edge to confirm a purchase, and reports the choice
 * to the purchase service. The cancel button and the back key refuse, the buy button accepts, and
 * all three end in Close. Nothing is granted here, as the sheet just collects the answer.
 */
#include "store/sheets/PurchaseSheet.h"

#include "core/audio/AudioManager.h"
#include "engine/text/Markup.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "store/purchases/Catalogue.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kHeight = 800;
constexpr float kSlideSeconds = 0.3f;

void Close(Object& canvas, bool buy) {
  AudioManager::AudioTouch();
  canvas.Destroy();
  Platform::Get().purchases.CloseSheet(buy);
}

}  // namespace

void ShowPurchaseSheet(const Product& product) {
  const BuildScope building;
  Object& canvas = CreateServiceCanvas("PurchaseSheet", [](Object& self) { Close(self, false); });
  AddDimmer(canvas).Show();
  // Starts out of sight: with its centre at -400 and a height of 800, its top lies on the screen's
  // bottom edge. The slide at the end brings the centre to 400, where the whole sheet is in view.
  Object& sheet = AddPanel(canvas, "Sheet", {0, -kHeight / 2}, {0, kHeight}, palette::kPanel,
                           {kPanelRadius, kPanelRadius, 0, 0});
  sheet.anchorMin = {0, 0};
  sheet.anchorMax = {1, 0};

  const StoreItemCode code = StringCodeToEnum(product.id);
  AddLabel(sheet, {0, 325}, {900, 70}, GetText("PurchaseSheetTitle"), type::kQuiet);
  AddDivider(sheet, {0, 265}, 900);
  AddPicture(sheet, {-350, 130}, {200, 200}, ProductPicture(code));
  AddLabel(sheet, {120, 170}, {660, 90}, ProductName(code), type::kHeading.Left());
  // The store's text goes in as a literal, so that no character in it is read as markup.
  AddLabel(sheet, {120, 85}, {660, 70}, markup::Literal(product.localizedPrice),
           type::kValue.In(palette::kGreenText).Left());
  Object& note = AddBox(sheet, {0, -80}, {900, 150}).GetObject();
  AddIcon(note, {-375, 0}, 64, icons::kInfo, palette::kBlueText);
  AddLabel(note, {50, 0}, {740, 130}, GetText("PurchaseSheetNote"), type::kBody.Sized(36).Left());
  AddButton(sheet, "CancelPurchase", {-235, -280}, {430, 150}, GetText("StoreCancel")).OnClick([&canvas] {
    Close(canvas, false);
  });
  AddButton(sheet, "ConfirmPurchase", {235, -280}, {430, 150}, GetText("PurchaseSheetBuy"), palette::kGreen)
      .OnClick([&canvas] { Close(canvas, true); });

  tween::MoveY(sheet, kHeight / 2, kSlideSeconds).With(Ease::OutCubic).RealTime();
}

}  // namespace tavomi
