/*
 * Turns events that come at any time into one consistent state per frame. Feeding queues touch
 * events in `waiting_` and gathers keys in `next_`; `BeginFrame` swaps the keys in and applies as
 * much of the queue as one phase per finger allows.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/base/Global.h"

namespace tavomi {

Input& Input::Get() { return Global<Input>(); }

bool Input::TakeBack() { return std::exchange(now_.back, false); }

void Input::Press(int id, Vec2 position) {
  // The release of the touch before must have been lost.
  if (std::erase(held_, id)) waiting_.push_back({id, TouchPhase::Cancelled});
  held_.push_back(id);
  waiting_.push_back({id, TouchPhase::Began, position});
}

void Input::Move(int id, Vec2 position) {
  // Asks `held_` rather than `touches_`, since the press may still be waiting.
  if (std::ranges::count(held_, id)) waiting_.push_back({id, TouchPhase::Moved, position});
}

void Input::Release(int id, Vec2 position) {
  if (std::erase(held_, id)) waiting_.push_back({id, TouchPhase::Ended, position});
}

void Input::CancelTouches() {
  for (int id : std::exchange(held_, {})) waiting_.push_back({id, TouchPhase::Cancelled});
}

void Input::BeginFrame() {
  now_ = std::exchange(next_, {});

  std::erase_if(touches_, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches_) touch = {touch.id, TouchPhase::Stationary, touch.position};

  // The exchange empties `waiting_`, so during the loop it holds only what this pass has put off.
  // A finger's later events queue behind those and keep their order.
  for (const TouchEvent& event : std::exchange(waiting_, {})) {
    const bool behindAnother = std::ranges::count(waiting_, event.id, &TouchEvent::id) > 0;
    if (behindAnother || !Apply(event)) waiting_.push_back(event);
  }
}

bool Input::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  if (touch == touches_.end()) {
    touches_.push_back({event.id, TouchPhase::Began, event.position});
    return true;
  }
  // `Began` has to be seen for a whole frame, and a finished touch must be removed before its id
  // can begin again.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (event.phase == TouchPhase::Moved && event.position == touch->position) return true;

  touch->phase = event.phase;
  if (event.phase != TouchPhase::Cancelled) {
    // Moves within a frame add up: from 0 to 3 to 5 gives a delta of 5.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
  }
  return true;
}

}  // namespace tavomi
