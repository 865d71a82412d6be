/*
 * Fills a meter with the letters of words and burns the bottom row when it runs over. StackUp adds
 * and a timer drains, and both redraw the slot through ShowMeter. Until StartStacking sets slot_,
 * StackUp returns early and the timer does not exist, so the drawing methods can rely on the
 * pointer. Burns of either kind go through ActivateEffect, where burning_ makes them queue.
 */
#include "badges/effects/StackManager.h"

#include "badges/bar/fillBadges.h"
#include "badges/effects/FloorFire.h"
#include "board/gameConstructor.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

/// The three stages and the full meter. Each stage fills up with the picture that follows it.
constexpr Sprite kFires[] = {"badges/bar/fire-1", "badges/bar/fire-2", "badges/bar/fire-3",
                             "badges/bar/fire-full"};
constexpr Sprite kFullFire = kFires[3];

constexpr float kDrainSeconds = 3;
constexpr Vec2 kLineKiller{-3, -2.85f};
constexpr float kLineLength = 6;

/// A stone drops to the next of its cracks, and crumbles from the last.
int HealthAfterFire(int health) {
  // The comparison is strict, so a health that equals a step falls to the next one: 12 becomes 11,
  // 11 becomes 8, 8 becomes 4, and 4 becomes 0.
  for (const int step : {11, 8, 4}) {
    if (health > step) return step;
  }
  return 0;
}

void Scorch(touchController& tile) {
  letterProperties& props = tile.props;
  // Fresh ice takes the whole burn: it cracks, and the tile stays.
  if (props.Ice == IceState::Fresh) {
    props.Ice = IceState::Cracked;
    return tile.look.ReStart();
  }
  if (props.IsBig) {
    props.BigHealth = HealthAfterFire(props.BigHealth);
    tile.trap->BigBehavior();
    // A stone with no health left goes on to be killed like an ordinary tile.
    if (props.BigHealth > 0) return;
  }
  if (props.IsSummon()) return;
  tile.ResetIceCheckJoint();
  tile.KillTile(KillReason::StackFire);
}

}  // namespace

StackManager::StackManager(gameConstructor& game) : game_(game), fire_(FloorFire::Create()) {}

void StackManager::StartStacking(fillBadges& slot) {
  slot_ = &slot;
  slot.TimerImg.fill = Fill::From(Edge::Bottom, 0);
  slot.TimerImg.color = kWhite;
  ShowStage(0);
  Every("StackDown", kDrainSeconds, kDrainSeconds, [this] { StackDown(); });
}

void StackManager::StackUp(int Letters) {
  if (!slot_) return;
  // With 30 in the meter, 5 letters make 35, which is past 33: a burn starts and 2 stay.
  if (!meter_.Add(Letters)) return ShowMeter();

  slot_->MyImg.SetSprite(kFullFire);
  slot_->TimerImg.fill.amount = meter_.FillAmount();
  Run(ActivateEffect(/*Lucky=*/false));
}

void StackManager::AutoStack() {
  Every("AutoStack2", 10, 6, [this] { LuckyStack(); });
}

void StackManager::StackDown() {
  if (meter_.Stack == 0) return;
  meter_.Drain();
  ShowMeter();
}

void StackManager::ShowMeter() {
  if (slot_->MyImg.GetSprite() != kFires[meter_.Stage()]) {
    ShowStage(meter_.Stage());
    Pulse();
  }
  slot_->TimerImg.fill.amount = meter_.FillAmount();
}

void StackManager::ShowStage(int stage) const {
  slot_->MyImg.SetSprite(kFires[stage]);
  // The stage runs from 0 to 2, so the picture after it is always one of the four.
  slot_->TimerImg.SetSprite(kFires[stage + 1]);
}

void StackManager::Pulse() {
  if (!pulse_.IsRunning()) pulse_ = tween::Scale(slot_->MyImg.GetObject(), 1.3f, 0.1f).PingPong(2);
}

Routine StackManager::ActivateEffect(bool Lucky) {
  while (burning_) co_await Seconds(0.5f);
  // Nothing waits between the check above and this line, so only one of several queued burns gets
  // through.
  burning_ = true;
  fire_.FireUp();
  if (!Lucky) Pulse();
  co_await Seconds(0.4f);
  fire_.SetFlames(true);
  co_await Seconds(0.8f);
  // The game may have ended in the 1.2 s since the start. The fire still plays out, but takes no
  // tiles.
  if (!game_.state.GameEnded) BurnBottomRow();
  co_await Seconds(0.6f);
  if (!Lucky) ShowStage(meter_.StageAfterBurn());
  co_await Seconds(1);
  fire_.SetFlames(false);
  co_await Seconds(1);
  fire_.GetObject().SetActive(false);
  // Cleared after the fire is hidden. Earlier, a queued burn could call FireUp and then be
  // switched off by this one.
  burning_ = false;
}

void StackManager::BurnBottomRow() const {
  for (const physics::Hit& hit : physics::RaycastAll(kLineKiller, physics::kRight, kLineLength, BoomMask)) {
    if (touchController* tile = touchController::Of(hit.object); tile && tile->InPlay()) Scorch(*tile);
  }
}

}  // namespace tavomi
