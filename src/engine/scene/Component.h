#pragma once

#include "engine/time/Actor.h"

namespace tavomi {

class Collider;
class Object;

/// A behaviour or a look of one `Object`, made by `Object::Add`. Its constructor takes the references
/// that it needs, and may already use `GetObject()`.
///
/// Deactivating the object ends the component's routines; its delayed calls go on.
class Component : public Actor {
 public:
  virtual ~Component() = default;

  Object& GetObject() const { return *object_; }

  /// Whether it is switched on, its object is active, and `OnEnable` has told it so.
  bool IsLive() const { return live_; }
  bool IsEnabled() const { return enabled_; }
  /// Switches this component alone; its routines and calls go on.
  void SetEnabled(bool enabled);
  /// Destroys this component and leaves its object.
  void Remove();

  // The hooks, in the order in which they come. Only the engine calls them.

  /// Once, when the object is first active. In a scene that is being built: after all of it stands.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// After each load, for the new scene's components and the kept ones.
  virtual void OnSceneLoaded() {}
  /// Once, before the first `OnFrame`. Components take their turns in the order of `OnEnable`.
  virtual void OnFirstFrame() {}
  /// After a physics step in which a solid collider of this object began to touch `other`, or still did.
  virtual void OnContact(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  /// Likewise when they began to overlap and either is a trigger. One of the two needs a moving `Body`.
  virtual void OnTrigger(Collider& /*other*/) {}
  virtual void OnFrame() {}
  /// The window was minimised or restored.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Other objects that go at the same time are still readable.
  virtual void OnDestroy() {}

 protected:
  Component();

 private:
  friend class Object;
  friend class World;

  /// Sends the hooks that a change of activity calls for.
  void Refresh();
  void Retire();

  Object* object_;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool retired_ = false;
};

}  // namespace tavomi
