/*
 * Runs a challenge whose goal is a fixed list of common words. Start draws the list and sizes the
 * board for it, Advance marks a typed word and either ends the game or resizes for what is left,
 * and Settle scores the letters found. The counter and the panel are redrawn from list_ after each
 * change.
 */
#include "match/challenges/WordListChallenge.h"

#include <fmt/format.h>

#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr int kPointsPerLetter = 2;
constexpr int kRerollRestSeconds = 5;
constexpr char kRerollRest[] = "RerollBtnDelayedActivation";

/// The kinds take turns from run to run.
WordListType TakeNextType() {
  constexpr int kLast = static_cast<int>(WordListType::Long);
  const int type = std::clamp(Prefs::GetInt(pref::kWordListType, 1), 1, kLast);
  // Stores the type for the next run: 1 leads to 2, 2 to 3, and 3 % 3 + 1 back to 1.
  Prefs::SetInt(pref::kWordListType, type % kLast + 1);
  return static_cast<WordListType>(type);
}

}  // namespace

WordListChallenge::WordListChallenge(gameConstructor& game)
    : Challenge(game, challenge_art::kList), panel_(hud_.Band(), game.hud.canvas) {
  panel_.RerollPressed.Connect(*this, [this] { RerollChallengeBoardBtn(); });
  game.ending.Ended.Connect(*this, [this] { panel_.ChallengeListBtnUp(); });
}

int WordListChallenge::PointsFor(int letters, int /*usualPoints*/) const {
  return kPointsPerLetter * letters;
}

void WordListChallenge::Start() {
  list_ = WordList::SelectWordListForChallenge(vocabulary_.words, TakeNextType());
  Resize(CheckBoardResize(challengeDifficulty_, list_.ShortestUntyped()));
  ShowProgress();
}

void WordListChallenge::Advance(const std::string& word) {
  list_.MarkTyped(word);
  ShowProgress();
  // 0 means that nothing is left to type, so there is no further board to size.
  if (list_.ShortestUntyped() == 0) return game_.ending.HandleGameOver();
  Resize(CheckBoardResize(challengeDifficulty_, list_.ShortestUntyped()));
}

void WordListChallenge::ShowProgress() {
  hud_.ShowCounter(fmt::format("{} / {}", list_.wordsFromListTyped(), list_.Entries().size()));
  panel_.Show(list_);
}

void WordListChallenge::OnBoardLaid() {
  ++timesRerolledWordList_;
  RestRerollButton(0);
  panel_.SlideIn();
}

// The count is 1 after the first board, so the first reroll makes it 2 and the button rests 5 + 2
// = 7 seconds.
void WordListChallenge::OnRerolled() { RestRerollButton(++timesRerolledWordList_); }

void WordListChallenge::RestRerollButton(int extraSeconds) {
  // A rest still running would otherwise switch the button on before the new one is over.
  Cancel(kRerollRest);
  panel_.SetRerollBtnON(false);
  After(kRerollRest, static_cast<float>(kRerollRestSeconds + extraSeconds),
        [this] { panel_.SetRerollBtnON(true); });
}

void WordListChallenge::RerollChallengeBoardBtn() {
  if (!game_.state.CanType()) return;
  game_.word.CleanSelecteds();
  CheckChallengeWin("", /*fullReroll=*/false, /*nonDeadlySkip=*/true);
}

ChallengeScore WordListChallenge::Settle() const {
  return ScoreChallenge(ChallengeType::WordList, kPointsPerLetter * list_.charsOnListTyped(),
                        ChallengeTimeout, game_.strikes.Incorrect);
}

}  // namespace tavomi
