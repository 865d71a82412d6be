#pragma once

#include "platform/commerce/AdService.h"

namespace tavomi {

/// What the local ad service shows in place of an ad: a full-screen card with a tip. A rewarded one counts
/// down and may be closed early for nothing; an interstitial goes by itself.
void ShowAdCard(AdKind kind);

}  // namespace tavomi
