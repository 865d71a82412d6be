#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class AdIcon;
class Image;

/// The coins under a card, for a draw from 0 to `kHighestDailyDraw`.
inline constexpr int kHighestDailyDraw = 100;
constexpr int DailyCoinsFor(int draw) {
  if (draw == kHighestDailyDraw) return 100;
  if (draw >= 90) return 50;
  return draw >= 30 ? 20 : 10;
}

/// One face-down card of the daily reward, whose coins are drawn when it is made.
class DailyCard final : public Component {
 public:
  DailyCard();

  const int coins;
  /// Its coins have been won, though it may not have turned yet.
  bool claimed = false;

  Signal<> Pressed;

  /// Marks it as one that an ad would open.
  void ShowAdMark(bool shown);
  /// The two halves of a flip: edge on, and then face up.
  Routine TurnAway();
  void ShowFace();

 private:
  Image& face_;
  Object& adMark_;
  AdIcon& adIcon_;
};

}  // namespace tavomi
