#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "widgets/Palette.h"

namespace tavomi {

class AdBtnLinesAnim;
class Image;

/// The mark on everything that plays a rewarded ad: a video, or a star while ads are removed. It calls for
/// attention by swelling and sending out a burst of lines.
class AdIcon final : public Component {
 public:
  explicit AdIcon(Paint paint);

  void SetPaint(Paint paint);

  /// After a second on that clock, and then every second for as long as it is in sight.
  void StartPulse(Clock clock = Clock::Game);
  void StopPulse() { nextPulse_.reset(); }
  void Pulse();

  AdBtnLinesAnim& Lines() const { return lines_; }

  void OnEnable() override { ShowSprite(); }
  void OnFrame() override;

 private:
  void ShowSprite();

  AdBtnLinesAnim& lines_;
  Image& icon_;
  Clock clock_ = Clock::Game;
  std::optional<double> nextPulse_;
};

/// The lines reach about 1.2 times its size from its middle.
AdIcon& AddAdIcon(Object& parent, Vec2 position, float size, Paint paint = kWhite);

}  // namespace tavomi
