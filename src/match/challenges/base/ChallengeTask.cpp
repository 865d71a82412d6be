/*
 * Makes the next task, either a whole word to type or a condition with its letter, and checks
 * typed words against it. The challenge type decides which kinds may come up, and the difficulty
 * shifts the word lengths. A letter that a word must have comes from a real common word, so at
 * least that word meets the condition.
 */
#include "match/challenges/base/ChallengeTask.h"

#include "board/rules/spawnProbability.h"
#include "core/words/CommonWords.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "match/challenges/base/ChallengeBoard.h"

namespace tavomi {
namespace {

using enum ChallengeType;

constexpr FrequencyWindow kForbiddenLetters{6, 99};
/// The first or last letter is taken from a word no longer than this.
constexpr int kLongestModelWord = 5;

ChallengeTask WordTask(const Vocabulary& vocabulary, int shortest, int tooLong) {
  return {.condition = TavomiSaysOnlyWords,
          .wordForChallenge = vocabulary.words.GetAnyCommonWord(Rng().Int(shortest, tooLong), true).value()};
}

}  // namespace

bool ChallengeTask::IsMetBy(const std::string& word) const {
  return AsksForWord() ? word == wordForChallenge : MeetsCondition(word, condition, letterForChallenge);
}

ChallengeTask RerollChallengeCondition(const Vocabulary& vocabulary, ChallengeType challenge,
                                       float difficulty) {
  if (challenge == TavomiSaysOnlyWords) {
    return WordTask(vocabulary, RoundToInt(ByDifficulty(3, 6, difficulty)),
                    RoundToInt(ByDifficulty(5, 10, difficulty)));
  }
  // The word task must stay last, since the span of 3 below leaves it out for the letters-only
  // challenge.
  constexpr ChallengeType kSaysConditions[] = {EndsWith, StartsWith, CantHaveLetter, TavomiSaysOnlyWords};
  const auto choices = std::span(kSaysConditions).first(challenge == TavomiSaysOnlyLetters ? 3 : 4);
  // A challenge that is itself a letter condition keeps it for each task, and just the letter is
  // drawn anew.
  const ChallengeType condition = IsLetterCondition(challenge) ? challenge : Rng().Pick(choices);
  if (condition == TavomiSaysOnlyWords) return WordTask(vocabulary, difficulty > 0.5f ? 5 : 4, 7);
  return {.condition = condition, .letterForChallenge = SelectLetterForChallenge(vocabulary, condition)};
}

char32_t SelectLetterForChallenge(const Vocabulary& vocabulary, ChallengeType condition, char32_t exclude) {
  if (ForbidsLetter(condition)) return vocabulary.letters.SelectChar(kForbiddenLetters, exclude);
  const std::u32string model = utf8::Decode(vocabulary.words.GetAnyCommonWord(kLongestModelWord).value());
  // The first letter also serves a condition that merely needs the word to contain it.
  return condition == EndsWith ? model.back() : model.front();
}

}  // namespace tavomi
