#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/Fixture.h"

namespace tavomi {

/// Decides which fixtures meet, notes who touches during a step, and tells the components afterwards.
class Contacts final : public b2ContactFilter, public b2ContactListener {
 public:
  /// Sends the hooks for the step that `world` has just made. They may change and destroy anything.
  void Deliver(b2World& world);

 private:
  struct Touch {
    /// The two serials, lower first, and whether either is a trigger.
    std::tuple<std::uint64_t, std::uint64_t, bool> key;
    Ref<Fixture> first, second;
  };
  using Hook = void (Component::*)(Collider&);

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

  void Note(b2Fixture& a, b2Fixture& b);
  void NoteTriggers(b2Body& body, b2Fixture& obstacle);
  void Send(const Touch& touch, Hook hook);
  void Tell(Collider& collider, Collider& other, Hook hook);

  std::vector<Touch> touches_, earlier_;
  std::vector<Component*> listeners_;
};

}  // namespace tavomi
