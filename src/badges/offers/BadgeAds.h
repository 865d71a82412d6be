#pragma once

#include "store/ads/AdManager.h"

namespace tavomi {

class RewardedAdPopupHandler;

/// The numbers under which the analytics hear of an ad's view.
enum class AdSource { Boost = 5, LastChance = 7, GiftBanner = 8, UnlockPopup = 10 };

// The gifts, the boost and the last chance all play the ad of one placement.

bool BadgeAdIsReady();
void PlayBadgeAd(AdSource source, Callback<void(VideoResult)> done);
/// For the watch button of an open popup. A finished ad earns `reward` and closes the popup. After a skipped
/// one the offer stands, and it turns red when there is no ad or it fails.
void PlayPopupAd(RewardedAdPopupHandler& popup, AdSource source, const Tracked& owner,
                 std::function<void()> reward);

/// Counts an offer that has an ad behind it.
void CountOfferShown();

}  // namespace tavomi
