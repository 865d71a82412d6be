/*
 * Runs the Box2D world in fixed steps paid for by frame time. Components register here, and a
 * fixture finds its rig only in the next step, so bodies and colliders may be enabled in any
 * order. A step reads the scene into rigs and fixtures, lets stacking settle the falls, moves the
 * world, writes the results back and then sends the contact hooks.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace tavomi {
namespace {

using physics::kStepSeconds;

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

Simulation::Simulation() {
  meets_.fill(kAllLayers);
  world_.SetAllowSleeping(false);
  world_.SetContactFilter(&contacts_);
  world_.SetContactListener(&contacts_);
}

void Simulation::Add(Body& body) {
  rigs_.push_back(std::make_unique<Rig>(world_, body.GetObject(), &body));
  for (const auto& fixture : fixtures_) {
    // These may now belong to the new body instead of one higher up or a rig of their own; the
    // next step attaches them again.
    if (fixture->GetRig() && fixture->GetCollider().GetBody() == &body) fixture->Detach();
  }
}

void Simulation::Remove(Body& body) {
  const Rig* gone = RigOf(&body);
  for (const auto& fixture : fixtures_) {
    // Must happen before the rig is erased, since fixtures hold plain pointers to it.
    if (fixture->GetRig() == gone) fixture->Detach();
  }
  std::erase_if(rigs_, [&](const auto& rig) { return rig.get() == gone; });
}

void Simulation::Add(Collider& collider) {
  fixtures_.push_back(std::make_unique<Fixture>(collider, nextSerial_++));
}

void Simulation::Remove(Collider& collider) {
  std::erase_if(fixtures_, [&](const auto& fixture) { return &fixture->GetCollider() == &collider; });
}

void Simulation::SetLayerMeets(int layer, LayerMask others) {
  for (int other = 0; other < std::ssize(meets_); ++other) {
    // Rewrites the column as well as the row. Letting layer 2 meet only layer 3 removes bit 2 from
    // all rows but row 3.
    meets_[other] &= ~MaskOf(layer);
    if (others & MaskOf(other)) meets_[other] |= MaskOf(layer);
  }
  meets_.at(layer) = others;
}

void Simulation::Advance() {
  // With 0.05 seconds owed, two steps run, and the remaining 0.01 draws objects halfway between
  // them.
  for (owed_ += Time::Delta(); owed_ >= kStepSeconds; owed_ -= kStepSeconds) Step();
  for (const auto& rig : rigs_) rig->Show(static_cast<float>(owed_ / kStepSeconds));
}

void Simulation::Step() {
  // Rigs go first, because fixtures read their frames and hand their falls to stacking.
  for (const auto& rig : rigs_) rig->BeginStep();
  for (const auto& fixture : fixtures_) {
    if (!fixture->GetRig()) Attach(*fixture);
    fixture->BeginStep(meets_.at(fixture->GetCollider().GetObject().layer));
    if (fixture->Block()) stacking_.Add(*fixture->Block());
  }
  for (const auto& rig : rigs_) {
    if (Rig* partner = RigOf(rig->GetBody()->JoinedTo())) stacking_.Join(rig->fall, partner->fall);
  }
  stacking_.Resolve();
  for (const auto& rig : rigs_) rig->CommitFall();

  world_.Step(kStepSeconds, kVelocityIterations, kPositionIterations);

  for (const auto& rig : rigs_) rig->EndStep();
  // Comes last because hooks may add or remove bodies and colliders, which would disturb the loops
  // above.
  contacts_.Deliver(world_);
}

void Simulation::Attach(Fixture& fixture) {
  if (Rig* rig = RigOf(fixture.GetCollider().GetBody())) {
    fixture.AttachTo(*rig);
  } else {
    fixture.AttachToOwnRig(world_);
  }
}

Rig* Simulation::RigOf(const Body* body) const {
  if (!body) return nullptr;
  const auto found = std::ranges::find(rigs_, body, &Rig::GetBody);
  return found == rigs_.end() ? nullptr : found->get();
}

}  // namespace tavomi
