/*
 * Keeps a Box2D body and a scene object in step. For a rig that leads, a step runs `BeginStep`,
 * `CommitFall`, the world step and `EndStep`, and `Show` then places the object between the last
 * two positions. A frozen rig instead chases its object by velocity, so that it pushes what is in
 * the way. `seen_` holds where the object was left, and any difference from it is taken as a
 * teleport.
 */
#include "engine/physics/Rig.h"

#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

using physics::kStepSeconds;

/// A follower that moves further in one step was put there, and shoves nothing on the way.
constexpr float kMaxGlide = 1;
constexpr float kMaxSwing = Radians(60);
/// A follower that is this close has arrived.
constexpr float kArrived = 1e-5f;

}  // namespace

Rig::Rig(b2World& world, Object& object, Body* body)
    : object_(object), body_(body), previous_(object.WorldPosition()), shown_(previous_), seen_(previous_) {
  b2BodyDef definition;
  definition.position = ToBox2d(previous_);
  definition.fixedRotation = true;
  simulated_ = world.CreateBody(&definition);
}

Rig::~Rig() { simulated_->GetWorld()->DestroyBody(simulated_); }

void Rig::BeginStep() {
  if (GetMovement() == Movement::Frozen) {
    Follow();
  } else {
    Lead();
  }
  // Read after `Follow` or `Lead` has set it. A speed of -5 plans a travel of -0.1 for this step.
  const float speed = simulated_->GetLinearVelocity().y;
  fall = {.travel = speed * kStepSeconds, .speed = speed, .yields = GetMovement() == Movement::Vertical};
  previous_ = Position();
}

void Rig::Lead() {
  NoticeTeleport();
  if (simulated_->GetType() != b2_dynamicBody) {
    simulated_->SetType(b2_dynamicBody);
    simulated_->SetAngularVelocity(0);
    simulated_->SetTransform(simulated_->GetPosition(), 0);
  }
  // Has to come after `SetType`, which recomputes the mass from the fixtures.
  if (simulated_->GetMass() != body_->mass) {
    const b2MassData mass{body_->mass, b2Vec2(0, 0), 0};
    simulated_->SetMassData(&mass);
  }
  simulated_->SetBullet(body_->movement == Movement::Free);
  // Uses the place where the object was last put, not the simulated one, because outlines are read
  // from the object. Otherwise the lag in drawing would look like a change of shape.
  worldToLocal_ = {.origin = -seen_};

  Vec2 acceleration = std::exchange(body_->force_, Vec2(0)) / body_->mass;
  if (body_->useGravity) acceleration.y -= physics::kGravity * body_->gravityScale;
  // Dividing, rather than subtracting a share, means that strong drag can slow a body but not
  // reverse it. Drag 1 turns a speed of 10 into about 9.8.
  Vec2 velocity = (body_->velocity + acceleration * kStepSeconds) / (1 + body_->drag * kStepSeconds);
  if (body_->movement == Movement::Vertical) velocity.x = 0;
  simulated_->SetLinearVelocity(ToBox2d(velocity));
}

void Rig::Follow() {
  const Affine world = object_.WorldTransform();
  const float angle = std::atan2(world.xAxis.y, world.xAxis.x);
  const b2Transform target(ToBox2d(world.origin), b2Rot(angle));
  worldToLocal_ = FromBox2d(target).Inverse();
  shown_ = seen_ = object_.WorldPosition();
  if (body_) body_->velocity = body_->force_ = Vec2(0);

  Vec2 glide = world.origin - Position();
  // Takes the shorter way round: from 350 to 10 degrees is a swing of 20, not -340.
  float swing = std::remainder(angle - simulated_->GetAngle(), Radians(360));
  if (simulated_->GetType() != b2_kinematicBody || Length(glide) > kMaxGlide || std::abs(swing) > kMaxSwing) {
    simulated_->SetType(b2_kinematicBody);
    simulated_->SetTransform(target.p, angle);
    glide = Vec2(0);
    swing = 0;
  }
  // Covers the whole glide in one step, so 0.1 units become a speed of 5.
  simulated_->SetLinearVelocity(ToBox2d(Length(glide) < kArrived ? Vec2(0) : glide / kStepSeconds));
  simulated_->SetAngularVelocity(swing / kStepSeconds);
}

void Rig::CommitFall() {
  // Turns the settled travel back into the speed that makes Box2D move exactly that far.
  if (fall.held) simulated_->SetLinearVelocity({0, fall.travel / kStepSeconds});
}

void Rig::EndStep() {
  // Leaves before `body_` is used, which is null for a rig without a body.
  if (GetMovement() == Movement::Frozen) return;
  body_->velocity = FromBox2d(simulated_->GetLinearVelocity());
  if (body_->movement == Movement::Vertical) {
    // A held body reports the speed that stacking settled on, not the one that merely closed its
    // remaining distance.
    body_->velocity = {0, fall.held ? fall.speed : body_->velocity.y};
    // Undoes any sideways push that Box2D's contacts gave it.
    if (Position().x != previous_.x) simulated_->SetTransform({previous_.x, Position().y}, 0);
  }
  Show(1);
}

void Rig::Show(float progress) {
  // A body that has just stopped being `Frozen` is still kinematic until its next `Lead`, and has
  // nothing to show yet.
  if (GetMovement() == Movement::Frozen || simulated_->GetType() != b2_dynamicBody) return;
  if (previous_ == Position() && shown_ == previous_) return;
  NoticeTeleport();
  shown_ = Lerp(previous_, Position(), progress);
  object_.SetWorldPosition(shown_);
  seen_ = object_.WorldPosition();
}

void Rig::NoticeTeleport() {
  const Vec2 now = object_.WorldPosition();
  if (now == seen_) return;
  // Axis by axis: the object lags behind the step, and moving it sideways must not slow its fall.
  Vec2 position = Position();
  for (int axis : {0, 1}) {
    if (now[axis] != seen_[axis]) position[axis] = previous_[axis] = shown_[axis] = now[axis];
  }
  seen_ = now;
  simulated_->SetTransform(ToBox2d(position), 0);
}

void Rig::Touch() { simulated_->SetTransform(simulated_->GetPosition(), simulated_->GetAngle()); }

}  // namespace tavomi
