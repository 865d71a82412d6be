/*
 * Registers a collider with the simulation while it is enabled, and looks up the body that carries
 * it.
 */
#include "engine/physics/Collider.h"

#include "engine/base/Global.h"
#include "engine/physics/Simulation.h"

namespace tavomi {

Body* Collider::GetBody() const {
  Body* body = GetObject().GetInParents<Body>();
  // A body that is found but not live counts as none.
  return body && body->IsLive() ? body : nullptr;
}

void Collider::OnEnable() { Global<Simulation>().Add(*this); }
void Collider::OnDisable() { Global<Simulation>().Remove(*this); }

}  // namespace tavomi
