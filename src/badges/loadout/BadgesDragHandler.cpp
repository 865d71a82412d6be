/*
 * Moves two pages of cards under the finger and decides at the end of a drag whether they change
 * places. A drag shifts the shown page, and EndDrag either calls Turn or lets the page glide back.
 * A short rest follows in which no new drag can begin, until the other page has been hidden.
 */
#include "badges/loadout/BadgesDragHandler.h"

#include "badges/loadout/Sounds.h"
#include "core/audio/AudioManager.h"
#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kAsideX = 1000;
constexpr float kTurnSeconds = 0.15f;
constexpr float kReturnSeconds = 0.2f;
// Has to outlast both slides above, or a page would be hidden while it still moves.
constexpr float kRestSeconds = 0.21f;

constexpr float kDotSize = 22;
constexpr float kDotPitch = 48;

}  // namespace

BadgesDragHandler::BadgesDragHandler(Object& area) {
  BlockTouches(area);
  for (int i = 0; i < kPages; ++i) {
    pages_[i] = &area.AddChild("Page", {}, area.size);
    pages_[i]->SetActive(i == shown_);
    // The factor of i - 0.5 puts the dots at x = -24 and 24.
    const Vec2 place{(static_cast<float>(i) - 0.5f) * kDotPitch, (kDotSize - area.size.y) / 2 + 2};
    dots_[i] = &AddBox(area, place, Vec2(kDotSize), palette::kRaised, kFullyRound);
  }
  ShowDots();

  Touchable& surface = TouchableOf(area);
  // Decided once per drag, so one that begins during the rest is ignored to its end.
  surface.DragBegin.Connect(*this, [this](const Pointer&) { dragging_ = canMove_; });
  surface.DragMove.Connect(*this, [this](const Pointer& pointer) { Drag(pointer.canvasDelta.x); });
  surface.DragEnd.Connect(*this, [this](const Pointer&) { EndDrag(); });
}

void BadgesDragHandler::Drag(float by) {
  if (dragging_) Page(shown_).position.x += by;
}

void BadgesDragHandler::EndDrag() {
  if (!std::exchange(dragging_, false)) return;
  const float x = Page(shown_).position.x;
  // At x = -180 the page leaves to the left and the other enters from the right; at exactly 160 it
  // goes back.
  if (std::abs(x) > kThreshold) {
    Turn(std::copysign(1.f, x));
  } else {
    tween::MoveX(Page(shown_), 0, kReturnSeconds);
  }
  canMove_ = false;
  After(kRestSeconds, [this] {
    // After a turn shown_ has already changed, so this is the page that left.
    Page(1 - shown_).SetActive(false);
    canMove_ = true;
  });
}

void BadgesDragHandler::Turn(float side) {
  tween::MoveX(Page(shown_), side * kAsideX, kTurnSeconds).With(Ease::OutQuad);
  shown_ = 1 - shown_;
  Object& next = Page(shown_);
  next.position.x = -side * kAsideX;
  next.SetActive(true);
  tween::MoveX(next, 0, kTurnSeconds).With(Ease::OutQuad);
  ShowDots();
  AudioManager::PlayEffect3(loadout_sound::kSwipe);
}

void BadgesDragHandler::ShowDots() const {
  for (int i = 0; i < kPages; ++i)
    Skin(*dots_[i], i == shown_ ? palette::kText : palette::kQuietText.WithAlpha(0.4f));
}

}  // namespace tavomi
