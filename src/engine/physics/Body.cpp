/*
 * Registers a body with the simulation while it is enabled and turns an explosion into a push for
 * the next step.
 */
#include "engine/physics/Body.h"

#include "engine/base/Global.h"
#include "engine/physics/Simulation.h"

namespace tavomi {

void Body::AddExplosionForce(float strength, Vec2 centre, float radius) {
  const Vec2 away = GetObject().WorldPosition() - centre;
  const float distance = Length(away);
  if (distance >= radius) return;
  // Strength 10 and radius 4 give 7.5 at distance 1; exactly at the centre the push goes straight
  // up.
  AddForce((distance > 0 ? away / distance : Vec2(0, 1)) * strength * (1 - distance / radius));
}

void Body::OnEnable() { Global<Simulation>().Add(*this); }

void Body::OnDisable() {
  Global<Simulation>().Remove(*this);
  velocity = force_ = Vec2(0);
  Unjoin();
  activation_.Renew();
}

}  // namespace tavomi
