/*
 * Brings the ad manager and the purchase manager into being before it hooks up the screens for
 * ads, consent and purchases, since each hook is bound to one of those two managers.
 */
#include "store/sheets/StoreServices.h"

#include "platform/Platform.h"
#include "store/ads/AdManager.h"
#include "store/purchases/PurchaseManager.h"
#include "store/sheets/AdCard.h"
#include "store/sheets/ConsentForm.h"
#include "store/sheets/PurchaseSheet.h"

namespace tavomi {

void StartStoreServices() {
  const AdManager& ads = AdManager::Instance();
  const PurchaseManager& purchases = PurchaseManager::Instance();

  Platform& platform = Platform::Get();
  platform.ads.ShowCard = {ads, ShowAdCard};
  platform.consent.ShowForm = {ads, ShowConsentForm};
  platform.purchases.ShowSheet = {purchases, ShowPurchaseSheet};
}

}  // namespace tavomi
