#pragma once

#include <string>

#include "core/ChallengeType.h"

namespace tavomi {

class CommonWords;
class spawnProbability;

/// What the challenges of one language are made from. There must be at least one common word.
struct Vocabulary {
  const CommonWords& words;
  const spawnProbability& letters;
};

constexpr bool IsLetterCondition(ChallengeType type) {
  return type >= ChallengeType::StartsWith && type <= ChallengeType::CantHaveLetter;
}
constexpr bool ForbidsLetter(ChallengeType type) {
  return type >= ChallengeType::CantStartWith && type <= ChallengeType::CantHaveLetter;
}

/// What Says or Dictation asks for next: a condition on a letter, or one given word.
struct ChallengeTask {
  bool AsksForWord() const { return condition == ChallengeType::TavomiSaysOnlyWords; }
  bool IsMetBy(const std::string& word) const;

  ChallengeType condition = ChallengeType::None;
  char32_t letterForChallenge = 0;
  std::string wordForChallenge;
};

ChallengeTask RerollChallengeCondition(const Vocabulary& vocabulary, ChallengeType challenge,
                                       float difficulty);

/// A letter with which the condition can be met; a forbidden one is common enough to be missed.
char32_t SelectLetterForChallenge(const Vocabulary& vocabulary, ChallengeType condition,
                                  char32_t exclude = 0);

}  // namespace tavomi
