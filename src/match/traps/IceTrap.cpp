/*
 * Freezes the neighbours of an ice tile and joins their bodies to it, at most one on each side.
 * The link is kept at both ends: the trap lists its victims in held_, and each victim's own
 * IceTrap names the trap in iceParent_. AttachIce sets both ends and DeJoint clears both, so a
 * change to one has to keep the other in step.
 */
#include "match/traps/IceTrap.h"

#include "board/gameConstructor.h"
#include "match/traps/Neighbours.h"
#include "match/traps/ObstacleBehavior.h"
#include "match/traps/TrapEffects.h"

namespace tavomi {
namespace {

constexpr Clip kIceFreeze{"traps/ice-freeze"};
constexpr float kPeriod = 6;
/// A neighbour must be this still, and this level with the trap when it is beside it.
constexpr float kMaxSpeed = 0.1f;
constexpr float kMaxStep = 0.1f;

struct Side {
  Vec2 direction;
  /// The name of its marker among the "IceDots".
  const char* marker;
};
constexpr Side kSides[] = {
    {physics::kRight, "right"}, {physics::kLeft, "left"}, {physics::kUp, "up"}, {physics::kDown, "down"}};

IceTrap& IceOf(const touchController& tile) { return ObstacleBehavior::Of(tile).ice; }

}  // namespace

void IceTrap::Arm() {
  Every("IceBehavior", kPeriod, kPeriod, [this] { IceBehavior(); });
}

void IceTrap::Disarm() {
  CancelCalls();
  held_ = {};
  iceParent_ = {};
}

void IceTrap::IceBehavior() {
  const MatchState& state = tile_.game.state;
  if (state.GameEnded || !tile_.InPlay()) return CancelCalls();
  if (state.LessonHoldsTraps()) return;

  for (int side = 0; side < std::ssize(kSides); ++side) {
    // A side that already holds a tile is passed over until DeJoint frees it.
    touchController* victim = held_[side] ? nullptr : FindVictim(side);
    if (!victim) continue;
    if (victim->props.Normal) {
      victim->props.GetFrozen();
      victim->look.ReStart();
    }
    AttachIce(side, *victim);
  }
}

touchController* IceTrap::FindVictim(int side) const {
  const Vec2 direction = kSides[side].direction;
  touchController* tile = NeighbourOf(tile_, direction);
  if (!tile || std::abs(tile->body.velocity.y) >= kMaxSpeed) return nullptr;
  // Only for the sides: a tile 0.15 higher than the trap is not level yet and has to wait for a
  // later period.
  if (direction.x != 0 && std::abs(tile->Position().y - tile_.Position().y) >= kMaxStep) return nullptr;
  // A tile still frozen after its trap let go can be taken over by another.
  const bool leftOver = tile->props.IsFrozen && !IceOf(*tile).iceParent_;
  return tile->props.Normal || leftOver ? tile : nullptr;
}

void IceTrap::AttachIce(int side, touchController& victim) {
  // When several sides freeze in one period, the first starts the sound and the others let it run.
  if (!sound_.IsPlaying()) sound_.Play(kIceFreeze);
  victim.body.JoinTo(tile_.body);
  IceOf(victim).iceParent_ = tile_;
  effects::IceFreezeFx(victim.Position());
  Hold(side, victim);
}

void IceTrap::Hold(int side, TileRef victim) {
  held_[side] = victim;
  if (const Object* dots = tile_.GetObject().Child("IceDots")) {
    dots->Child(kSides[side].marker)->SetActive(static_cast<bool>(victim));
  }
}

void IceTrap::KillOriginalIce() {
  // Stops the freezing first, so that no new victim is taken after the release.
  CancelCalls();
  for (const TileRef& victim : held_) {
    // DeJoint empties this very entry through Hold, so `victim` must not be used after the call.
    if (victim) IceOf(*victim).DeJoint();
  }
}

void IceTrap::DeJoint() {
  tile_.body.Unjoin();
  // Forgets the trap but leaves the tile frozen, which is what FindVictim looks for in a leftover.
  // If the trap is already gone, there is no list to correct.
  const TileRef parent = std::exchange(iceParent_, {});
  if (!parent) return;
  IceTrap& trap = IceOf(*parent);
  for (int side = 0; side < std::ssize(kSides); ++side) {
    if (trap.held_[side].Is(tile_)) trap.Hold(side, {});
  }
}

}  // namespace tavomi
