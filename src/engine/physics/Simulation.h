#pragma once

#include <array>
#include <span>

#include "engine/physics/Contacts.h"

namespace tavomi {

/// The Box2D world behind all live bodies and colliders. The game uses `Physics.h` instead.
class Simulation {
 public:
  Simulation();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  std::span<const std::unique_ptr<Fixture>> Fixtures() const { return fixtures_; }

  void SetLayerMeets(int layer, LayerMask others);

  /// Makes the steps that are due in this frame, and places the objects for drawing.
  void Advance();

 private:
  void Step();
  void Attach(Fixture& fixture);
  Rig* RigOf(const Body* body) const;

  Contacts contacts_;
  Stacking stacking_;
  /// Without gravity: the rigs apply it, because stacking must know each fall beforehand.
  b2World world_{b2Vec2(0, 0)};
  std::vector<std::unique_ptr<Rig>> rigs_;
  std::vector<std::unique_ptr<Fixture>> fixtures_;
  std::array<LayerMask, 32> meets_;
  std::uint64_t nextSerial_ = 0;
  /// Game time that has not been simulated yet.
  double owed_ = 0;
};

}  // namespace tavomi
