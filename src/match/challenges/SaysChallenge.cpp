/*
 * Gives a task, checks words against it and shows it on a bar. Building the board may still change
 * the task's letter, so the bar is updated only after the reroll.
 */
#include "match/challenges/SaysChallenge.h"

#include "board/gameConstructor.h"

namespace tavomi {
namespace {

bool IsDictation(const gameConstructor& game) {
  return game.mode.curChallengeType == ChallengeType::TavomiSaysOnlyWords;
}

}  // namespace

SaysChallenge::SaysChallenge(gameConstructor& game)
    : Challenge(game, IsDictation(game) ? challenge_art::kPencil : challenge_art::kCheck),
      bar_(hud_.Band()) {}

std::string SaysChallenge::DictatedWord() const { return IsDictation(game_) ? task_.wordForChallenge : ""; }

void SaysChallenge::Start() {
  Resize(CheckBoardResize(challengeDifficulty_));
  task_ = RerollChallengeCondition(vocabulary_, game_.mode.curChallengeType, challengeDifficulty_);
}

void SaysChallenge::Advance(const std::string& /*word*/) {
  AddCleared();
  // Types that name one letter condition keep their task. For the others the new task and size
  // must be set here, before the reroll plants words for them.
  if (!IsLetterCondition(game_.mode.curChallengeType)) Start();
}

void SaysChallenge::OnBoardLaid() {
  if (!ConditionBar::CanTell(task_)) return;
  // The first task waits until the bar is in place.
  bar_.SlideIn().Then(*this, [this] { bar_.SwapConditionOnBar(task_); });
}

}  // namespace tavomi
