/*
 * Accepts a word only if it has not scored before in this match. Checking a word doesn't record
 * it. That happens in Advance, once the word has scored.
 */
#include "match/challenges/NoRepeatChallenge.h"

#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "platform/Prefs.h"

namespace tavomi {

NoRepeatChallenge::NoRepeatChallenge(gameConstructor& game)
    : Challenge(game, challenge_art::kPencil), warning_(WarningBanner::RepeatedWord(hud_.Band())) {}

// Runs take turns on nine letters and on twelve.
void NoRepeatChallenge::Start() {
  // Without a stored value the first run is small and stores 2, so the next is large and stores 1.
  const bool small = Prefs::GetInt(pref::kNoRepeatBoardType, 1) == 1;
  Prefs::SetInt(pref::kNoRepeatBoardType, small ? 2 : 1);
  Resize({small ? 3 : 4, 3});
}

bool NoRepeatChallenge::WordIsValidForChallenge(const std::string& word) {
  const bool repeated = challengeWordsTyped_.contains(word);
  if (repeated) warning_.ShowRepeatedWarning();
  return !repeated;
}

void NoRepeatChallenge::Advance(const std::string& word) {
  challengeWordsTyped_.insert(word);
  AddCleared();
}

void NoRepeatChallenge::RerollChallengeBoard(bool forced) {
  const bool staticBoard = game_.mode.curChallengeType == ChallengeType::NoRepeatFixedLetters;
  // With fixed letters only a forced reroll, such as the first, makes a board. Later words still
  // flip the tiles, but to the same letters.
  if (forced || !staticBoard) Challenge::RerollChallengeBoard(forced);
}

}  // namespace tavomi
