#pragma once

#include <optional>

#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Label;
class Polygon;
class RoundedRect;

/// What the hint bubble explains. A touch leads from `Badges` to `BadgeCost` and on to `EquipWildcard`.
// clang-format off
enum class BlobState {
  None = -1,
  Tier, Badges, BadgeCost, EquipWildcard, Slots, Logout, Bet, UseBadge,
  // The lessons of the traps, which only `ForceHide` closes.
  Ice, Stone, Ghost, Spy,
};
// clang-format on

/// The speech bubble that points at something and explains it. A scene has one, which starts hidden.
/// While it opens or closes it ignores everything but `ForceHide` and `AlphaHide`.
class TextBlobScript final : public Component {
 public:
  TextBlobScript();

  /// Opens it, unless it is showing. It points at `target`, a point of the world such as a control's
  /// `WorldPosition()`, or without one at the state's usual place.
  void BlobOn(BlobState state, std::optional<Vec2> target = {});
  void Hide();
  /// Closes it at any moment, and without using the badge that it points at.
  void ForceHide();
  /// Fades it out or back in, on real time, and leaves its state as it is.
  void AlphaHide(bool hide);
  /// Draws the eye back to it.
  void PopScale();

  BlobState GetBlobState() const { return state_; }
  bool IsOn() const { return isOn_; }

  /// `EquipWildcard` has come up, so that card may take taps again.
  Signal<> WildcardOffered;
  /// The player touched the bubble in that state. It stays until `ForceHide`.
  Signal<> WildcardAccepted;
  /// The player closed `UseBadge`, which stands for a press on the first badge of the bar.
  Signal<> BadgeUsed;

 private:
  void BlobTouch();
  Routine GotoState(std::optional<Vec2> target);
  void LayOut(std::optional<Vec2> target);
  void Close();

  Polygon& arrow_;
  RoundedRect& body_;
  Label& desc_;
  Object& cross_;

  BlobState state_ = BlobState::None;
  bool isOn_ = false;
  bool canChange_ = true;
  RoutineRun transition_;
  Tween scaling_, fade_;
};

/// On a canvas, or on anything else that is centred on one. Give its object an `order` to lift it.
TextBlobScript& AddTextBlob(Object& parent);

}  // namespace tavomi
