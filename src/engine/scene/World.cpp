/*
 * Owns the roots and drives the components' turns. A component that becomes live enters listed_
 * through List, gets OnFirstFrame once from RunFirstFrames, and only then OnFrame from RunFrame.
 * What is destroyed or removed meanwhile stays in memory until FreeDestroyed, so the raw pointers
 * in listed_ hold until then.
 */
#include "engine/scene/World.h"

#include "engine/base/Global.h"

namespace tavomi {

World& World::Get() { return Global<World>(); }

Object* World::Find(std::string_view name) const { return FindActive(&Object::name, name); }
Object* World::FindWithTag(std::string_view tag) const { return FindActive(&Object::tag, tag); }

Object* World::FindActive(std::string Object::*field, std::string_view value) const {
  for (const auto& root : roots_) {
    for (Object* object : root->Subtree()) {
      if (object->*field == value && object->IsActiveInHierarchy()) return object;
    }
  }
  return nullptr;
}

void World::ForEachLive(const std::function<void(Component&)>& hook) {
  // The count is fixed at the start, so components that a hook lists are left out of this round.
  for (std::size_t i = 0, count = listed_.size(); i < count; ++i) {
    if (listed_[i]->live_) hook(*listed_[i]);
  }
}

void World::EndBuild() {
  // Scopes may nest, and only the outermost one sends the hooks.
  if (--buildDepth_ > 0) return;
  for (const Ref<Component>& component : std::exchange(heldBack_, {})) {
    if (component) component->Refresh();
  }
}

bool World::HoldBack(Component& component) {
  if (buildDepth_ > 0) heldBack_.emplace_back(component);
  return buildDepth_ > 0;
}

void World::List(Component& component) {
  if (!component.started_) awaitingFirstFrame_.emplace_back(component);
  // One switched off and on again before FreeDestroyed is still listed, so it keeps its turn and
  // is not called twice.
  if (!std::exchange(component.listed_, true)) listed_.push_back(&component);
}

void World::RunFirstFrames() {
  // An OnFirstFrame may bring further components to life, so this repeats until none wait. A
  // component can be waiting twice, and started_ lets only the first entry through.
  while (!awaitingFirstFrame_.empty()) {
    for (const Ref<Component>& component : std::exchange(awaitingFirstFrame_, {})) {
      if (component && component->live_ && !std::exchange(component->started_, true))
        component->OnFirstFrame();
    }
  }
}

void World::RunFrame() {
  // By index: a hook may list more components.
  for (std::size_t i = 0; i < listed_.size(); ++i) {
    if (listed_[i]->live_ && listed_[i]->started_) listed_[i]->OnFrame();
  }
}

void World::DestroyRoots(bool keptToo) {
  // Looks again each time, because the hooks may create and destroy roots.
  const auto doomed = [&](const auto& root) { return keptToo || !root->kept_; };
  for (auto root = std::ranges::find_if(roots_, doomed); root != roots_.end();
       root = std::ranges::find_if(roots_, doomed)) {
    (*root)->Destroy();
  }
}

void World::FreeDestroyed() {
  // Must come before the two clears, as it reads components that they free. One that is live again
  // later joins at the end.
  std::erase_if(listed_, [](Component* component) {
    component->listed_ = component->live_;
    return !component->listed_;
  });
  removedComponents_.clear();
  destroyedObjects_.clear();
}

}  // namespace tavomi
