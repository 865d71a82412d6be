/*
 * Follows one finger from its beginning to its end and adds one to the count when it lifts; a
 * cancelled touch frees the finger without counting.
 */
#include "menus/tutorial/TouchCounter.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace tavomi {

void TouchCounter::OnFrame() {
  if (!canCount_) return;
  const auto touches = Input::Get().Touches();
  // Drops a finger whose end went unseen, for instance because counting was off when it lifted.
  // Otherwise no new finger could be taken up.
  if (touches.empty()) finger_.reset();
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began && !finger_) finger_ = touch.id;
    if (!touch.IsOver() || finger_ != touch.id) continue;
    finger_.reset();
    if (touch.phase == TouchPhase::Cancelled) continue;
    ++curCount_;
    log::Debug("cur touch count: {}", curCount_);
  }
}

}  // namespace tavomi
