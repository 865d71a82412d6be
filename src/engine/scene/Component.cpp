/*
 * Turns changes of activity into hooks: Refresh works out whether the component should be live,
 * compares that with live_, and sends OnEnable or OnDisable only on a difference.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace tavomi {

Component::Component() : object_(World::Get().receiver_) {}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() {
  if (retired_) return;
  Retire();
  Expire();
  object_->Release(*this);
}

void Component::Refresh() {
  World& world = World::Get();
  if (!created_) {
    if (retired_ || !object_->IsActiveInHierarchy() || world.HoldBack(*this)) return;
    created_ = true;
    OnCreate();
  }

  const bool live = enabled_ && !retired_ && object_->IsActiveInHierarchy();
  if (live == live_) return;
  live_ = live;
  if (live) {
    world.List(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Retire() {
  // With retired_ already set, Refresh finds the component no longer live, so OnDisable precedes
  // OnDestroy.
  if (std::exchange(retired_, true) || !created_) return;
  Refresh();
  OnDestroy();
}

}  // namespace tavomi
