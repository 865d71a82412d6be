#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Outline.h"
#include "engine/physics/Rig.h"

namespace tavomi {

/// The Box2D fixture of one collider, from its `OnEnable` to its `OnDisable`.
class Fixture : public Tracked {
 public:
  Fixture(Collider& collider, std::uint64_t serial) : collider_(collider), serial_(serial) {}
  ~Fixture() { Detach(); }

  static Fixture& Of(b2Fixture& simulated);

  Collider& GetCollider() const { return collider_; }
  /// Higher for one that was enabled later.
  std::uint64_t Serial() const { return serial_; }
  Rig* GetRig() const { return rig_; }

  void AttachTo(Rig& rig) { rig_ = &rig; }
  void AttachToOwnRig(b2World& world);
  void Detach();

  /// Reads the collider and its object. `meets` is the row of its layer in the collision matrix.
  void BeginStep(LayerMask meets);

  bool Meets(const Fixture& other) const { return meets_ & other.layer_; }
  /// Set when it is a solid upright box that takes part in stacking.
  const std::optional<Stacking::Block>& Block() const { return block_; }

 private:
  void Reshape(const Outline& local);

  Collider& collider_;
  std::uint64_t serial_;
  std::unique_ptr<Rig> ownRig_;
  Rig* rig_ = nullptr;
  b2Fixture* simulated_ = nullptr;
  Outline local_;
  LayerMask layer_ = 0, meets_ = 0;
  std::optional<Stacking::Block> block_;
};

}  // namespace tavomi
