/*
 * Moves a group of pieces together with their handle. A tap toggles between the two ends, while a
 * drag shifts all pieces by one amount and then snaps them to their own end positions.
 */
#include "badges/loadout/DotsHandler.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

// The handle rests at 596 or 880, so a drag may overshoot either end by 20.
constexpr float kLowestY = 576, kHighestY = 900;
constexpr float kSnapSeconds = 0.2f;
/// The panel moves faster than the finger.
constexpr float kGearing = 2;
constexpr std::string_view kSnapping = "Snapping";

}  // namespace

DotsHandler::DotsHandler(const Parts& parts)
    : pieces_{{GetObject(), 596, 880},     {parts.dotsFrame, 300, 580}, {parts.countdown, 462, 745},
              {parts.badges[0], 594, 878}, {parts.badges[1], 464, 748}, {parts.badges[2], 336, 620}} {
  Touchable& touch = TouchableOf(GetObject());
  touch.Click.Connect(*this, [this](const Pointer&) { Snap(!toggled_); });
  touch.DragBegin.Connect(*this, [this](const Pointer&) { draggable_ = !IsPending(kSnapping); });
  touch.DragMove.Connect(*this, [this](const Pointer& pointer) { Drag(pointer.canvasDelta.y * kGearing); });
  touch.DragEnd.Connect(*this, [this](const Pointer&) { SnapToNearerEnd(); });
}

void DotsHandler::Drag(float by) {
  if (!draggable_) return;
  const float y = GetObject().position.y + by;
  // From 890 a finger movement of 6 counts as 12 and would reach 902, so the drag ends there and
  // the panel closes.
  if (y < kLowestY || y > kHighestY) return SnapToNearerEnd();
  for (const Piece& piece : pieces_) {
    if (piece.object) piece.object->position.y += by;
  }
}

void DotsHandler::SnapToNearerEnd() {
  // The middle is 738, and a handle above 738 in value closes. Clearing the flag makes the later
  // DragEnd do nothing.
  if (std::exchange(draggable_, false)) Snap(GetObject().position.y < (kLowestY + kHighestY) / 2);
}

void DotsHandler::Snap(bool open) {
  if (IsPending(kSnapping)) return;
  toggled_ = open;
  for (const Piece& piece : pieces_) {
    if (piece.object)
      tween::MoveY(*piece.object, open ? piece.openY : piece.closedY, kSnapSeconds).With(Ease::OutQuad);
  }
  // The empty timer marks the snap as running, which blocks new drags and snaps.
  After(kSnapping, kSnapSeconds, [] {});
}

}  // namespace tavomi
