/*
 * Judges by the connected listeners alone what a touchable answers, so connecting or disconnecting
 * one changes which object a new touch reaches.
 */
#include "engine/ui/Touchable.h"

#include "engine/scene/Object.h"

namespace tavomi {

// A listener for `Exit` alone does not count.
bool Touchable::TakesPresses() const {
  return Down.HasListeners() || Up.HasListeners() || Click.HasListeners();
}

bool Touchable::TakesDrags() const {
  return DragBegin.HasListeners() || DragMove.HasListeners() || DragEnd.HasListeners();
}

Touchable& TouchableOf(Object& object) {
  Touchable* existing = object.Get<Touchable>();
  return existing ? *existing : object.Add<Touchable>();
}

}  // namespace tavomi
