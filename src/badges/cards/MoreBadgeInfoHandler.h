#pragma once

#include "core/BadgeId.h"
#include "core/TrapType.h"
#include "engine/anim/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/Signal.h"

namespace tavomi {

class Dimmer;
struct CardSubject;

struct CardOpening {
  float seconds = 0.3f;
  float delay = 0;
  /// Whether the screen behind it is darkened.
  bool dims = true;
};

/// The popup that explains one badge or one trap in two sentences and a picture. A scene has one.
class MoreBadgeInfoHandler final : public Component {
 public:
  MoreBadgeInfoHandler();

  /// From the start of its opening until it has gone.
  bool BadgeInfoOut() const { return static_cast<bool>(popup_); }

  /// Each is ignored, and says so, while a card is out.
  bool ShowMoreInfo(BadgeId badge, CardOpening opening = {});
  bool ShowMoreInfo(TrapType trap, CardOpening opening = {});

  /// The ordinary close, which is ignored while the card moves.
  void DimissMoreInfo();
  void ForceDismiss();

  /// For the card that is out: called once as it starts to close, and once when it has gone.
  Callback<void()> onClosing, onClosed;

 private:
  enum class Phase { Hidden, Opening, Open, Closing };

  void Open(const CardSubject& subject, Color banner, CardOpening opening);

  Dimmer& backPanel_;
  Ref<Object> popup_;
  Phase phase_ = Phase::Hidden;
  float tweenTime_ = 0;
};

/// Covers the canvas, over whatever has a lower order.
MoreBadgeInfoHandler& AddInfoCard(Object& canvas);

}  // namespace tavomi
