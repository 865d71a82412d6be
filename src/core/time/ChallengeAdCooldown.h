#pragma once

#include <cstdint>
#include <optional>

namespace tavomi {

/// Keeps the interstitials after challenges at least three minutes apart, and the first challenge free of
/// one.
class ChallengeAdCooldown {
 public:
  static constexpr int kSeconds = 180;

  /// At the end of every challenge: decides whether an interstitial is due.
  void CheckChallengeAd();
  /// An interstitial stays due until it has been tried.
  bool ShowChallengeAd() const { return showChallengeAd_; }
  void ChallengeAdShown() { showChallengeAd_ = false; }

 private:
  std::optional<std::int64_t> windowStart_;
  bool showChallengeAd_ = false;
};

}  // namespace tavomi
