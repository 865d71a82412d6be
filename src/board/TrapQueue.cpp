/*
 * Spaces out traps so that they fall one at a time. MpSpawnTrap appends to the queue and starts
 * the loop unless it is running. After each wait, DropFirst drops the front trap, moves it back or
 * leaves it. DropNow tries at once and queues only what the spawner refuses.
 */
#include "board/TrapQueue.h"

#include "board/gameConstructor.h"

namespace tavomi {
namespace {

constexpr float kWait = 0.5f;
constexpr float kFirstMagnetWait = 1.65f;

}  // namespace

// The queue is added to the game's object on first use, and later calls find the same one.
TrapQueue& TrapQueue::Of(gameConstructor& game) {
  TrapQueue* queue = game.GetObject().Get<TrapQueue>();
  return queue ? *queue : game.GetObject().Add<TrapQueue>(game);
}

void TrapQueue::MpSpawnTrap(TrapKind kind) {
  waiting_.push_back(kind);
  if (!drain_.IsRunning()) drain_ = Run(LoopMpTraps());
}

void TrapQueue::DropNow(TrapKind kind) {
  if (!game_.spawner.MpTrapSpawn(kind, /*putTrapTail=*/false)) MpSpawnTrap(kind);
}

Routine TrapQueue::LoopMpTraps() {
  while (!waiting_.empty()) {
    co_await Seconds(NextWait());
    DropFirst();
  }
}

float TrapQueue::NextWait() const {
  MagnetHold& magnet = game_.magnet;
  if (!magnet.MagnetOnGame) return kWait;
  // A negative interval counts as not yet set. The value written here stays with the magnet for
  // later waits.
  if (magnet.MagnetInterval < 0) magnet.MagnetInterval = kFirstMagnetWait;
  return magnet.MagnetInterval;
}

void TrapQueue::DropFirst() {
  // Emptying the queue also ends the loop.
  if (game_.state.GameOver || game_.badgeState.Shielded || game_.badgeState.SaverPause)
    return waiting_.clear();

  const TrapKind kind = waiting_.front();
  if (kind == TrapKind::Magnet && game_.magnet.MagnetOnGame) {
    // A second magnet lets the others pass.
    waiting_.pop_front();
    waiting_.push_back(kind);
  } else if (game_.spawner.MpTrapSpawn(kind, /*putTrapTail=*/true)) {
    // Removed only once it has dropped; a refused trap stays in front and is tried again after the
    // next wait.
    waiting_.pop_front();
  }
}

}  // namespace tavomi
