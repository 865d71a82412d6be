#pragma once

#include "platform/commerce/PurchaseService.h"

namespace tavomi {

/// The sheet of the local store: the product and its price, and that no money is charged.
void ShowPurchaseSheet(const Product& product);

}  // namespace tavomi
