/*
 * Slides the subscription confirmation and the error panel in and out over one shared dimmer. Open
 * and Close play the sound, move the popup and then let UpdateDimmer work out from the present
 * state whether the dimmer is still needed. A running restore counts as a third reason for it,
 * with no popup of its own.
 */
#include "store/shop/StorePopups.h"

#include "core/audio/AudioManager.h"
#include "store/ads/OfferLook.h"
#include "store/shop/ConfirmSubscriptionScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kConfirmShownY = -25, kConfirmHiddenY = -2000;
constexpr float kErrorShownY = -172, kErrorHiddenY = -1500;
/// It must stand out from the cards behind a faint dimmer.
constexpr Paint kErrorPaint{palette::kRaised.dark, palette::kPanel.light};

}  // namespace

// The confirmation must exist before confirm_ takes its object, which is why it is declared
// between the private members.
StorePopups::StorePopups(Object& canvas)
    : dimmer_(AddDimmer(canvas, "InputBlockPanel")),
      confirmation(AddConfirmSubscription(canvas)),
      confirm_(confirmation.GetObject(), kConfirmShownY, kConfirmHiddenY),
      error_(BuildErrorPanel(canvas), kErrorShownY, kErrorHiddenY) {}

Object& StorePopups::BuildErrorPanel(Object& canvas) {
  Object& panel = AddPanel(canvas, "ErrorPanel", {}, {860, 660}, kErrorPaint);
  AddBox(panel, {0, 310}, {250, 250}, palette::kRed, kFullyRound);
  AddPicture(panel, {0, 310}, {170, 170}, offer::kSadFace);
  AddLabel(panel, {0, 115}, {780, 90}, GetText("AdFailedTxtUp"), type::kHeading);
  AddLabel(panel, {0, -15}, {760, 160}, GetText("StoreErrorText"), type::kBody.Sized(40));
  // error_ is not built yet while this panel is being made. The handler may name it because it
  // touches it only when clicked.
  AddButton(panel, "CloseStoreError", {0, -205}, {520, 150}, GetText("StoreClose"), palette::kBlue)
      .OnClick([this] { Close(error_); });
  return panel;
}

void StorePopups::ShowSubscriptionConfirmation() { Open(confirm_); }

void StorePopups::HideSubscriptionConfirmation() { Close(confirm_); }

void StorePopups::ShowPurchaseErrorPanel() {
  // Hidden directly and not through Close, so that only the error panel's sound is heard and the
  // dimmer is not sent away in between.
  if (confirm_.IsUp()) confirm_.Hide();
  Open(error_);
}

void StorePopups::SetRestoring(bool restoring) {
  restoring_ = restoring;
  UpdateDimmer();
}

bool StorePopups::CoversScreen() const { return dimmer_.GetObject().IsActive(); }

void StorePopups::Open(SlidingPopup& popup) {
  if (popup.IsUp()) return;
  AudioManager::PopupIn();
  popup.Show();
  UpdateDimmer();
}

void StorePopups::Close(SlidingPopup& popup) {
  if (!popup.IsUp()) return;
  AudioManager::PopupOut();
  popup.Hide();
  UpdateDimmer();
}

// It reads IsUp and restoring_, so it has to run after they change.
void StorePopups::UpdateDimmer() {
  if (confirm_.IsUp() || error_.IsUp() || restoring_)
    dimmer_.Show(SlidingPopup::kDimAlpha, SlidingPopup::kSeconds);
  else
    dimmer_.Hide(SlidingPopup::kSeconds);
}

}  // namespace tavomi
