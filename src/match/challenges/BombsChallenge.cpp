/*
 * Runs the bomb rule on top of the shared challenge. A word that uses bombs counts them as
 * cleared, and one that uses none raises the number that the next board is built with. The list of
 * trap cells is shared with the board builder, so spent bombs must leave it before a reroll.
 */
#include "match/challenges/BombsChallenge.h"

#include "board/gameConstructor.h"
#include "engine/base/Random.h"

namespace tavomi {
namespace {

constexpr int kFewestTiles = 25, kMostTiles = 34;
constexpr int kEveryBomb = -1;
constexpr int kSecondsPerExtraBomb = 45;

}  // namespace

BombsChallenge::BombsChallenge(gameConstructor& game)
    : Challenge(game, challenge_art::kBomb), warning_(WarningBanner::ExtraBomb(hud_.Band())) {}

void BombsChallenge::Start() {
  Resize(CheckBoardResize(challengeDifficulty_, Rng().Int(kFewestTiles, kMostTiles + 1)));
}

void BombsChallenge::Advance(const std::string& /*word*/) {
  if (const int bombs = game_.TilesC.GetNumOfBombsOnWord(); bombs > 0) return AddCleared(bombs);
  ++xtraBombs_;
  warning_.ShowRepeatedWarning();
}

void BombsChallenge::RerollChallengeBoard(bool forced) {
  const std::vector<int> used = game_.TilesC.GetIndexOfTypedTiles();
  if (forced) {
    game_.TilesC.StopBombTics(kEveryBomb);
    board_.posOfChallengeTraps.clear();
  }
  // Bombs still on the list are kept by the builder, so those just used are stopped and struck off
  // first.
  for (const int cell : used) {
    if (std::erase(board_.posOfChallengeTraps, cell) > 0) game_.TilesC.StopBombTics(cell);
  }
  Challenge::RerollChallengeBoard(forced);
  // Replacing only the used tiles bypasses the builder's bombs, so new ones are armed here, among
  // the replaced cells.
  if (RerollsOnlyUsedTiles(forced)) ArmSomeOf(used);
}

void BombsChallenge::ArmSomeOf(std::vector<int> cells) {
  // After one blast and 100 seconds this is 1 + 2 + 1 = 4 bombs on the board.
  const int wanted = bombsExploded_ + game_.difficulty.SecondsPassed / kSecondsPerExtraBomb + 1;
  Rng().Shuffle(cells);
  for (const int cell : cells) {
    if (std::ssize(board_.posOfChallengeTraps) < wanted) board_.posOfChallengeTraps.push_back(cell);
  }
}

void BombsChallenge::BombExploded(touchController& /*bomb*/) {
  game_.strikes.SpawnExtra();
  ++bombsExploded_;
  // A blast is no word, so it skips Advance, and the full reroll clears every other bomb too.
  CheckChallengeWin("", /*fullReroll=*/true, /*nonDeadlySkip=*/true);
  game_.word.CleanSelecteds();
}

void BombsChallenge::End() {
  game_.TilesC.StopBombTics(kEveryBomb);
  rings_.HideAllBombRadRefs();
  Challenge::End();
}

}  // namespace tavomi
