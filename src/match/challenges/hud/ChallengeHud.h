#pragma once

#include <string>

#include "engine/draw/Sprite.h"

namespace tavomi {

class Label;
class MatchHud;
class Object;

namespace challenge_art {
inline constexpr Sprite kBomb{"challenges/bomb"};
inline constexpr Sprite kCheck{"challenges/check"};
inline constexpr Sprite kClock{"challenges/clock"};
inline constexpr Sprite kList{"challenges/list"};
inline constexpr Sprite kPencil{"challenges/pencil"};
}  // namespace challenge_art

/// The timer and the counter on either side of the score, and the band under them for a challenge's own
/// things.
class ChallengeHud {
 public:
  /// Of the bars and buttons in the band.
  static constexpr float kBarHeight = 116;
  /// A place in the band that the top panel covers.
  static constexpr float kHiddenY = 170;

  ChallengeHud(MatchHud& hud, Sprite counterIcon);

  /// As wide as the stage, between the top panel and the highest board. What leaves it is cut off.
  Object& Band() const { return band_; }

  void ShowTime(int seconds, bool urgent = false) const;
  void ShowCounter(std::string text) const;
  /// At the end of the run the band fades away.
  void Dismiss() const;

 private:
  Object& band_;
  Label& ChallengeTimeTxt;
  Label& ChallengeConditionsNumTxt;
};

}  // namespace tavomi
