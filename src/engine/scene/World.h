#pragma once

#include <functional>

#include "engine/scene/Object.h"

namespace tavomi {

/// All objects that exist: those of the active scene and those kept across scenes.
class World {
 public:
  static World& Get();

  std::span<const std::unique_ptr<Object>> Roots() const { return roots_; }

  /// The first active object with that name or tag, in hierarchy order.
  Object* Find(std::string_view name) const;
  Object* FindWithTag(std::string_view tag) const;

  /// Every `T` there is, inactive ones too.
  template <class T>
  std::vector<T*> FindAll() const {
    std::vector<T*> all;
    for (const auto& root : roots_) {
      for (T* found : root->FindAll<T>()) all.push_back(found);
    }
    return all;
  }

  /// Calls `hook` on each component that is live now.
  void ForEachLive(const std::function<void(Component&)>& hook);

 private:
  friend class BuildScope;
  friend class Component;
  friend class Engine;
  friend class Object;
  friend class Scenes;

  Object* FindActive(std::string Object::*field, std::string_view value) const;

  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  /// Puts off the component's creation while something is being built, and says whether it did.
  bool HoldBack(Component& component);
  void List(Component& component);

  void RunFirstFrames();
  void RunFrame();
  void DestroyRoots(bool keptToo);
  void FreeDestroyed();

  Object::List roots_;
  /// The object whose component is being constructed.
  Object* receiver_ = nullptr;
  int buildDepth_ = 0;
  std::vector<Ref<Component>> heldBack_;
  std::vector<Component*> listed_;
  std::vector<Ref<Component>> awaitingFirstFrame_;
  Object::List destroyedObjects_;
  std::vector<std::unique_ptr<Component>> removedComponents_;
};

}  // namespace tavomi
