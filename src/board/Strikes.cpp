/*
 * Counts strikes and exacts their price. SpawnExtra raises the count, shows it and may drop an
 * extra letter. The third strike runs RemoveCorss, which holds Punishing up until its penalty has
 * been dealt out.
 */
#include "board/Strikes.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Log.h"

namespace tavomi {
namespace {

constexpr Clip kWrong{"board/wrong"};
constexpr Clip kBigWrong{"board/third-strike"};
constexpr int kStrikesToPenalty = 3;
constexpr char kExtraLetterRest[] = "CanSpawnAgain";

}  // namespace

void Strikes::SpawnExtra() {
  if (game_.state.OnAnyTuto()) return;
  if (game_.state.GameOver) return game_.hud.crosses.AnimOut();
  if (Punishing) return;

  ++Incorrect;
  log::Debug("Incorrect: {}", Incorrect);
  if (Incorrect < kStrikesToPenalty) {
    game_.hud.crosses.Show(Incorrect);
    AudioManager::PlayEffect2(kWrong);
  } else {
    Run(RemoveCorss());
    AudioManager::PlayEffect2(kBigWrong);
    // The count goes 1, 2, 0, so the strike after a penalty is a first one again.
    Incorrect = 0;
  }

  if (IsPending(kExtraLetterRest) || game_.mode.onChallenge || game_.magnet.MagnetOnGame) return;
  game_.spawner.spawnLetter();
  // The empty callback only keeps the name pending: two strikes 0.2 s apart both count, but bring
  // one letter.
  After(kExtraLetterRest, 0.4f, [] {});
}

Routine Strikes::RemoveCorss() {
  StrikeCrosses& crosses = game_.hud.crosses;
  Punishing = true;
  crosses.DropBigCross();
  crosses.AnimOut();
  co_await Seconds(1);

  crosses.DismissBigCross();
  // An offer that is still open has to close before GameOver is read below.
  if (game_.mode.onChallenge) co_await game_.lastChance.UntilClosed();
  if (!game_.mode.onChallenge) {
    game_.lines.SpawnExtraLine(true);
  } else if (!game_.state.GameOver && game_.challenge->TakeStrikesContinue()) {
    game_.lastChance.PayToContinue();
  } else {
    game_.ending.HandleGameOver();
  }
  co_await Seconds(0.52f);
  Punishing = false;
}

}  // namespace tavomi
