#include "core/time/ChallengeAdCooldown.h"

#include "core/time/Stamps.h"
#include "engine/base/Log.h"

namespace tavomi {

void ChallengeAdCooldown::CheckChallengeAd() {
  if (showChallengeAd_) return;
  const std::int64_t now = SecondsSinceBoot();
  const std::int64_t elapsed = now - windowStart_.value_or(now);
  showChallengeAd_ = elapsed > kSeconds;
  if (showChallengeAd_ || !windowStart_) windowStart_ = now;
  log::Debug("Will show ad: {}, secs since last challenge ad: {}", showChallengeAd_, elapsed);
}

}  // namespace tavomi
