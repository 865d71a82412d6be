/*
 * Plays the rewarded ad behind the badge offers and turns its result into a reward or an error.
 * The caller names its source, and the view is logged under that number before the video is tried.
 */
#include "badges/offers/BadgeAds.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "store/ads/RewardedAdPopupHandler.h"

namespace tavomi {
namespace {

constexpr AdPlacement kPlacement = AdPlacement::RewardedVideoSoloEquipBadges;

}  // namespace

bool BadgeAdIsReady() { return AdManager::Instance().IsVideoReady(kPlacement); }

void PlayBadgeAd(AdSource source, Callback<void(VideoResult)> done) {
  // While another ad is showing, the request is dropped: nothing is logged and `done` is not
  // called.
  if (AdManager::Instance().ShowingAd()) return;
  Data().reports.LogAdView(static_cast<int>(source));
  AdManager::Instance().TryShowVideo(kPlacement, std::move(done));
}

void PlayPopupAd(RewardedAdPopupHandler& popup, AdSource source, const Tracked& owner,
                 std::function<void()> reward) {
  if (!BadgeAdIsReady()) return popup.SetErrorPanelMode();
  PlayBadgeAd(source, {owner, [&popup, reward = std::move(reward)](VideoResult result) {
                         // A failure turns the popup red, and then leaves at the next line
                         // together with a skipped ad, so neither earns the reward.
                         if (result == VideoResult::Failed) popup.SetErrorPanelMode();
                         if (result != VideoResult::Finished) return;
                         reward();
                         popup.DismissBtnPressed();
                       }});
}

void CountOfferShown() {
  if (!AdManager::Instance().adsRemoved)
    AnalyticsManager::AddToUserProperty(UserProperty::Rewarded_Ads_Shown);
}

}  // namespace tavomi
