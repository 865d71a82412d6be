#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Body;

/// The outline by which an object collides, is found by queries and is picked, on the object's layer.
/// It follows the object's place, rotation and scale as they are drawn, on a canvas too.
///
/// It belongs to the nearest `Body` here or above. Without one it goes wherever its object is moved
/// and shoves the bodies in its way. Change the fields at any time; `SetEnabled` switches it off.
class Collider final : public Component {
 public:
  explicit Collider(Shape shape, bool trigger = false) : shape(shape), trigger(trigger) {}

  /// In the object's own units, as is `offset`.
  Shape shape;
  Vec2 offset{0};
  /// Lets everything through and reports it to `OnTrigger`.
  bool trigger;
  /// The share of its speed that a `Free` body keeps in a bounce; the higher of the two counts.
  float bounce = 0;

  Body* GetBody() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tavomi
