/*
 * Runs the course that all challenges share. SetUp picks the first task and size, the first
 * letters are rolled once the loadout has gone, and the clock starts with play. Each scored word
 * then goes through CheckChallengeWin, which advances the rule, rerolls the letters, flips the
 * tiles and tells the derived class. When time is up, the match either offers a continue or ends,
 * and End settles the score.
 */
#include "match/challenges/Challenge.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "engine/scene/Scenes.h"
#include "match/challenges/BombsChallenge.h"
#include "match/challenges/NoRepeatChallenge.h"
#include "match/challenges/SaysChallenge.h"
#include "match/challenges/WordListChallenge.h"
#include "platform/CrashReporter.h"
#include "store/ads/AdManager.h"

namespace tavomi {
namespace {

constexpr int kWarningSeconds = 10;
constexpr float kSecondsToHardest = 80;
constexpr int kPointsToWinChallenge = 999999;

}  // namespace

void Challenge::AddTo(gameConstructor& game) {
  if (!game.mode.onChallenge) return;
  Object& holder = game.GetObject();
  // Several types share a class, which reads the mode again to tell its variants apart.
  switch (game.mode.curChallengeType) {
    case ChallengeType::StartsWith:
    case ChallengeType::EndsWith:
    case ChallengeType::HasLetter:
    case ChallengeType::CantStartWith:
    case ChallengeType::CantEndWith:
    case ChallengeType::CantHaveLetter:
    case ChallengeType::TavomiSays:
    case ChallengeType::TavomiSaysOnlyLetters:
    case ChallengeType::TavomiSaysOnlyWords: holder.Add<SaysChallenge>(game); break;
    case ChallengeType::WordList: holder.Add<WordListChallenge>(game); break;
    case ChallengeType::BombChallenge: holder.Add<BombsChallenge>(game); break;
    case ChallengeType::NoRepeatFixedBoard:
    case ChallengeType::NoRepeatFixedLetters: holder.Add<NoRepeatChallenge>(game); break;
    default: break;
  }
}

Challenge* Challenge::Of(const gameConstructor& game) { return game.GetObject().Get<Challenge>(); }

Challenge::Challenge(gameConstructor& game, Sprite counterIcon)
    : game_(game),
      vocabulary_{Data().words.Common(), game.SpawnProb},
      hud_(game.hud, counterIcon),
      tiles_(game, board_) {
  game.challenge.Connect(*this);
  hud_.ShowTime(ChallengeTimeout);
}

void Challenge::SetUp() {
  // Leaves before anything is connected, so no board is rolled and no clock started while the
  // title screen loads.
  if (!vocabulary_.words.GetAnyCommonWord()) {
    crash::Notify("A challenge cannot start without common words.");
    return Scenes::Get().Load("titlescreen");
  }
  Start();

  game_.start.LoadoutGone.Connect(*this, [this] {
    // The letters must exist before the tiles drop, because each tile is dressed from the board as
    // it is laid.
    RerollChallengeBoard(/*forced=*/true);
    tiles_.SetChallengeBoard();
  });
  tiles_.Laid.Connect(*this, [this] { OnBoardLaid(); });
  game_.start.PlayStarted.Connect(*this, [this] {
    Run(ChallengeCountDown());
    AdManager::Instance().TryLoadInterstitial(AdPlacement::InterstitialDeadlyChallenges);
  });
}

Routine Challenge::ChallengeCountDown() {
  while (ChallengeTimeout > 0) {
    co_await Seconds(1);
    if (game_.state.GameOver) co_return;
    // Worked out before the clock is lowered: 1 / 80 in the first second, 80 / 80 = 1 as the clock
    // reaches 10, and 90 / 80 in the last second. A continue puts the clock back to 45, which
    // eases this to 46 / 80.
    challengeDifficulty_ = static_cast<float>(kSeconds + 1 - ChallengeTimeout) / kSecondsToHardest;
    --ChallengeTimeout;
    hud_.ShowTime(ChallengeTimeout, /*urgent=*/ChallengeTimeout <= kWarningSeconds);
    if (ChallengeTimeout == kWarningSeconds) game_.danger.LoopTimeoutWarning();
  }

  // An offer for the strikes may still be open when time runs out. It is waited for, and the match
  // may have ended by then, hence the second check.
  co_await game_.lastChance.UntilClosed();
  if (game_.state.GameOver) co_return;
  if (TakeContinue(ContinueCause::TimeUp)) {
    game_.lastChance.PayToContinue();
  } else {
    game_.ending.HandleGameOver();
  }
}

bool Challenge::TakeContinue(ContinueCause cause) {
  // A reference to the flag of this cause, so each cause can be granted once. Without a video
  // ready the flag stays unset, and a later attempt can still succeed.
  bool& given = cause == ContinueCause::TimeUp ? givenChallengeExtraTime_ : givenChallengeStrikesContinue_;
  if (given || !AdManager::Instance().IsVideoReady(AdPlacement::RewardedVideoDeadlyChallengeOver))
    return false;
  offerCause_ = cause;
  return given = true;
}

void Challenge::Continue() {
  // For strikes the countdown is still under way, and a second one would make the clock run
  // double. After time up it has finished and must be started again.
  if (offerCause_ == ContinueCause::Strikes) {
    game_.strikes.Incorrect = 0;
    return;
  }
  ChallengeTimeout = kExtraSeconds;
  hud_.ShowTime(ChallengeTimeout);
  Run(ChallengeCountDown());
}

// `nonDeadlySkip` gives a new board without counting a word. The order matters: Advance may change
// the task or size that the reroll builds for, and the flip reads the letters and omitted cells
// that the reroll leaves.
void Challenge::CheckChallengeWin(const std::string& word, bool fullReroll, bool nonDeadlySkip) {
  if (!nonDeadlySkip) {
    Advance(word);
    if (game_.stats.score >= kPointsToWinChallenge) game_.ending.HandleGameOver();
  }
  if (game_.state.GameOver) return;

  RerollChallengeBoard(fullReroll);
  tiles_.AnimChallengeBoardReroll();
  OnRerolled();
}

// A board that has changed its size has no tiles to keep.
bool Challenge::RerollsOnlyUsedTiles(bool forced) const {
  return rerollOnlyUsedTiles && !forced && std::ssize(board_.letters) == board_.totalTiles();
}

void Challenge::RerollChallengeBoard(bool forced) {
  if (RerollsOnlyUsedTiles(forced)) return Builder().Replace(game_.TilesC.GetIndexOfTypedTiles());
  BuildBoard(Builder());
}

void Challenge::AddCleared(int count) { hud_.ShowCounter(std::to_string(conditionsCleared_ += count)); }

// The mode and the board hold the size separately, so both are set together here.
void Challenge::Resize(glm::ivec2 size) { game_.mode.boardSize = board_.size = size; }

ChallengeScore Challenge::Settle() const {
  return ScoreChallenge(game_.mode.curChallengeType, game_.stats.score, conditionsCleared_,
                        game_.strikes.Incorrect);
}

void Challenge::End() {
  Data().challengeAd.CheckChallengeAd();
  // Settling reads the match's score as its base, so it comes before the final score replaces it.
  score_ = Settle();
  game_.stats.score = score_.finalScore;
  game_.TilesC.SetGravity(true);
  hud_.Dismiss();
  Data().reports.LogChallengeEvent(game_.mode.curChallengeType, score_.finalScore,
                                   kSeconds - ChallengeTimeout);
}

}  // namespace tavomi
