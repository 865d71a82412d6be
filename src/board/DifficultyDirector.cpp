/*
 * Runs the repeating timers that retune the spawn rate, raise the trap caps and advance the
 * difficulty clock. Start picks them from the match mode, and Repeat wraps each so that it cancels
 * itself once the game is over and does nothing during a lesson. The spawner reads the resulting
 * rate when it arms a drop, and SecondsPassed when it rolls a trap.
 */
#include "board/DifficultyDirector.h"

#include "board/gameConstructor.h"

namespace tavomi {
namespace {

constexpr float kFirstTick = 10;
constexpr float kRatePeriod = 2;
constexpr int kClockStep = 5;

Pace PaceOf(const MatchMode& mode) {
  if (mode.GameMode == GameModeKind::Zen) return Pace::Zen;
  return mode.IsMultiplayer ? Pace::Versus : Pace::Solo;
}

}  // namespace

void DifficultyDirector::Start() {
  if (!game_.mode.onChallenge) Repeat("UpdateSpawnRate", kRatePeriod, &DifficultyDirector::UpdateSpawnRate);
  if (game_.mode.IsClassicSolo())
    Repeat("UpdateDifficulty", kClockStep, &DifficultyDirector::UpdateDifficulty);
  // UpdateDifficulty advances the clock itself, so this timer is for matches that are not classic.
  // Running both would add ten seconds for every five.
  if (!game_.IsClassic()) Repeat("GrannyCounter", kClockStep, &DifficultyDirector::GrannyCounter);
}

void DifficultyDirector::Repeat(const std::string& name, float period, void (DifficultyDirector::*tick)()) {
  Every(name, kFirstTick, period, [this, name, tick] {
    if (game_.state.GameOver) return Cancel(name);
    if (!game_.state.OnAnyTuto()) (this->*tick)();
  });
}

void DifficultyDirector::UpdateSpawnRate() {
  ObjsCount = game_.TilesC.ActiveTilesNum();
  const auto seconds = static_cast<float>(game_.clock.CurMatchTime());
  rate = NextSpawnRate(rate, PaceOf(game_.mode), game_.state.PlayerTier, seconds, ObjsCount);
  if (game_.mode.IsMultiplayer) game_.versus->SendTilesToOp();
}

void DifficultyDirector::UpdateSpawnFromWordSent(int length) {
  // The word's tiles are taken off the count first: with 9 active and a word of 4, it is 5 that
  // must lie below MinForRush.
  if (game_.mode.onChallenge || game_.TilesC.ActiveTilesNum() - length >= rate.MinForRush) return;
  rate.SpawnInterval = kRushInterval;
  game_.spawner.SpawnAfter(kRushInterval);
}

void DifficultyDirector::UpdateDifficulty() {
  GrannyCounter();
  const int tier = game_.state.PlayerTier;
  if (MagnetAllowed(tier, SecondsPassed)) game_.traps[TrapKind::Magnet].MaxAllowed = 1;

  // The ghost's cap stands for all five, so a cap that a lesson has raised stays until the next step.
  const int cap = TrapCap(tier, SecondsPassed);
  if (cap == game_.traps[TrapKind::Ghost].MaxAllowed) return;
  for (const TrapKind kind : kTrapsByTier) {
    if (kind != TrapKind::Magnet) game_.traps[kind].MaxAllowed = cap;
  }
}

void DifficultyDirector::GrannyCounter() {
  // From its start at 5, the first tick after ten seconds gives 10 and the next, at fifteen, gives
  // 15. Ticks skipped in a lesson are not made up.
  SecondsPassed += kClockStep;
  game_.hud.debug.Show(DebugOverlay::Line::TimeVal, SecondsPassed);
}

}  // namespace tavomi
