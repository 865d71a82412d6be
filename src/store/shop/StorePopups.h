#pragma once

#include "store/SlidingPopup.h"

namespace tavomi {

class ConfirmSubscriptionScript;
class Dimmer;

/// The store's subscription confirmation and its error panel, and the dimmer that blocks the store while
/// either is up or a restore is under way.
class StorePopups {
 public:
  explicit StorePopups(Object& canvas);

  void ShowSubscriptionConfirmation();
  void HideSubscriptionConfirmation();
  /// Takes the place of the confirmation.
  void ShowPurchaseErrorPanel();

  bool IsRestoring() const { return restoring_; }
  void SetRestoring(bool restoring);

  bool CoversScreen() const;

 private:
  Object& BuildErrorPanel(Object& canvas);
  void Open(SlidingPopup& popup);
  void Close(SlidingPopup& popup);
  void UpdateDimmer();

  Dimmer& dimmer_;

 public:
  ConfirmSubscriptionScript& confirmation;

 private:
  SlidingPopup confirm_, error_;
  bool restoring_ = false;
};

}  // namespace tavomi
