/*
 * Chooses a column and a kind for each drop, checks that the top of the column is free, and hands
 * a prepared tile to the board. spawnLetter is the regular path and ends by arming the next drop,
 * while MpTrapSpawn makes a single attempt for a sent trap and leaves the retry to its caller.
 * Both place tiles through Drop, which keeps the trap counts. A standing magnet overrides the
 * column and the interval on the regular path.
 */
#include "board/LetterSpawner.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

constexpr char kSpawnCall[] = "spawnLetter";
constexpr float kRetryDelay = 0.3f;

/// From this many tiles on, one drop in five is left out.
constexpr int kCrowded = 16;
constexpr int kSkipPercent = 20;
/// A roll of 1 to 8 below this is a plain letter.
constexpr int kTrapChanceLim = 4;
constexpr int kDropsBesideStone = 2;
constexpr int kRollsToAvoidStone = 6;

// The upper bound is exclusive, hence the added one.
int RollColumn() { return Rng().Int(1, geometry::kColumns + 1); }

}  // namespace

void LetterSpawner::SpawnAfter(float seconds) {
  Cancel(kSpawnCall);
  After(kSpawnCall, seconds, [this] { spawnLetter(); });
}

bool LetterSpawner::IsArmed() const { return IsPending(kSpawnCall); }

void LetterSpawner::spawnLetter() {
  if (game_.state.GameOver || game_.mode.onChallenge) return;
  // A skipped drop still arms the next, so the chain survives a lesson or a board reset. The
  // return above arms nothing and ends it.
  if (SkipsDrop()) return Rearm();

  int column = ChooseColumn();
  const TrapKind kind = ChooseKind();
  // A stone reaches into the columns on both sides, so it is kept off the edges: a roll of 1
  // becomes 2.
  if (kind == TrapKind::Big) column = std::clamp(column, 2, geometry::kColumns - 1);
  // The retry rolls column and kind afresh. It runs without the spawn call's name, so IsArmed does
  // not see it and SpawnAfter does not cancel it.
  if (IsBlocked(column, kind)) return After(kRetryDelay, [this] { spawnLetter(); });

  lastCol_ = column;
  instanceLetter(game_.SpawnProb.SelectBalanced(game_.TilesC.ActiveTilesNum(), game_.state.NumOfVocals),
                 column, kind);
  game_.hud.debug.Show(DebugOverlay::Line::NumVocals, game_.state.NumOfVocals);
  // Before Rearm, so that the shorter interval already applies to the next drop.
  game_.magnet.Quicken();
  Rearm();
}

bool LetterSpawner::SkipsDrop() const {
  if (game_.TilesC.ActiveTilesNum() >= kCrowded && Rng().Int(1, 101) <= kSkipPercent) return true;
  return asdf || game_.badgeState.SaverPause || game_.state.ResetingBoard || game_.state.onTrapTuto;
}

int LetterSpawner::ChooseColumn() {
  if (const TileRef& magnet = game_.magnet.MagnetOnGame) return magnet->props.Column;

  int column = RollColumn();
  if (dropsBesideStone_ == 0) {
    while (column == lastCol_) column = RollColumn();
    return column;
  }
  // With a stone in column 4, columns 3 to 5 are rolled again. After six more rolls the last
  // column is taken as it is, so a drop beside the stone is unlikely but possible.
  for (int roll = 0; roll < kRollsToAvoidStone && std::abs(column - bigLine_) <= 1; ++roll)
    column = RollColumn();
  --dropsBesideStone_;
  return column;
}

TrapKind LetterSpawner::ChooseKind() const {
  if (!game_.mode.IsClassicSolo() || game_.badgeState.Shielded || trapSent_) return TrapKind::Letter;
  // Rolls of 1 to 3 are plain, so five drops in eight go on to the trap roll.
  if (Rng().Int(1, 9) < kTrapChanceLim) return TrapKind::Letter;
  return GetTrapChance(game_.state.PlayerTier, game_.difficulty.SecondsPassed, game_.traps);
}

bool LetterSpawner::IsBlocked(int column, TrapKind kind) {
  constexpr float kLowStone = 2.75f;
  const Vec2 spawn = ReturnPosFromRand(column);
  const bool stone = kind == TrapKind::Big;

  // The ray covers heights 5.4 down to 3.4 in the middle of the column. Anything it meets blocks
  // the drop, except a stone centred below 2.75 when a smaller tile is to fall.
  if (const auto hit = physics::Raycast({spawn.x, 5.4f}, physics::kDown, 2, BoomMask)) {
    // A stone that lies low reaches into the ray, yet leaves room for a letter.
    const touchController* tile = touchController::Of(hit->object);
    return stone || !tile || !tile->props.IsBig || tile->Position().y >= kLowStone;
  }
  // A stone is wider than the ray, so its whole shape is swept down as well, to find tiles in the
  // neighbouring columns.
  return stone && physics::Sweep(Shape::Capsule(1, 0.5f), spawn + Vec2(0, 1), physics::kDown, 1.6f, BoomMask);
}

touchController* LetterSpawner::instanceLetter(char32_t letter, int column, TrapKind kind, bool magnetable) {
  if (kind != TrapKind::Letter && !game_.traps[kind].HasRoom()) kind = TrapKind::Letter;
  if (kind == TrapKind::Spy) {
    if (game_.trapRules->InfectPill()) {
      NoteTrap(kind);
      return nullptr;
    }
    // With no tile to infect, the drop is not lost but falls as a plain letter.
    kind = TrapKind::Letter;
  }

  if (kind != TrapKind::Letter) NoteTrap(kind);
  if (kind == TrapKind::Big) {
    bigLine_ = column;
    // A second stone moves the column to avoid but does not restart a count that is still running.
    if (dropsBesideStone_ == 0) dropsBesideStone_ = kDropsBesideStone;
  }

  touchController& tile = Drop(letter, column, kind);
  if (magnetable && kind != TrapKind::Big) game_.magnet.Attract(tile);
  return &tile;
}

bool LetterSpawner::MpTrapSpawn(TrapKind kind, bool putTrapTail) {
  // True means that the trap is dealt with, even if it was swallowed. False asks the caller to try
  // again.
  if (game_.state.GameOver || game_.badgeState.Shielded || game_.badgeState.SaverPause) return true;
  const TileRef magnet = game_.magnet.MagnetOnGame;
  if (magnet && kind == TrapKind::Magnet) return false;

  int column = magnet ? magnet->props.Column : RollColumn();
  if (kind == TrapKind::Big) column = std::clamp(column, 2, geometry::kColumns - 1);
  if (IsBlocked(column, kind)) return false;

  if (kind == TrapKind::Spy) {
    if (game_.trapRules->InfectPill()) ++game_.traps[kind].balance;
    // True even when no tile could be infected, so a spy is not retried. The balance rises only
    // for one that took hold.
    return true;
  }
  ++game_.traps[kind].balance;
  touchController& tile = Drop(game_.SpawnProb.selectLetter(), column, kind);
  if (putTrapTail && kind != TrapKind::Big) tile.look.SetTrapTail();
  return true;
}

touchController& LetterSpawner::Drop(char32_t letter, int column, TrapKind kind) {
  touchController& tile = game_.TilesC.PrepareDrop(letter, column);
  tile.props.Make(kind);
  if (kind != TrapKind::Letter) {
    ++game_.traps[kind].NumOf;
    Data().traps.TrapSeen(kind);
  }
  // Recorded before instanceLetter calls Attract, which compares tiles to let the magnet spark
  // without being pulled towards itself.
  if (kind == TrapKind::Magnet) game_.magnet.MagnetOnGame = tile;
  tile.Activate();
  return tile;
}

void LetterSpawner::NoteTrap(TrapKind kind) {
  ++game_.traps[kind].balance;
  const float delay = TrapDelay(game_.state.PlayerTier, game_.difficulty.SecondsPassed);
  game_.hud.debug.Show(DebugOverlay::Line::TrapTime, delay);
  trapSent_ = true;
  After(delay, [this] { trapSent_ = false; });
}

void LetterSpawner::Rearm() {
  // A drop made by a direct call leaves the pending one alone. Without this check SpawnAfter would
  // replace it and push it back.
  if (IsArmed()) return;
  const float interval =
      game_.magnet.MagnetOnGame ? game_.magnet.Interval() : game_.difficulty.rate.SpawnInterval;
  game_.hud.debug.Show(DebugOverlay::Line::SpawnTime, interval);
  SpawnAfter(interval);
}

}  // namespace tavomi
