#pragma once

#include <string>

namespace tavomi {

/// The running challenge. The board asks it only in a challenge.
class ChallengeRules {
 public:
  virtual ~ChallengeRules() = default;

  /// On the first frame, before the pool is made: decides the board's size and the first task.
  virtual void SetUp() {}

  virtual bool WordIsValidForChallenge(const std::string& /*word*/) { return true; }
  /// What a valid word scores in place of its usual points.
  virtual int PointsFor(int /*letters*/, int usualPoints) const { return usualPoints; }
  /// After a word, while its tiles are still in the formed word. A skipped word scored nothing.
  virtual void CheckChallengeWin(const std::string& /*word*/, bool /*fullReroll*/, bool /*nonDeadlySkip*/) {}
  /// The word that sends itself as soon as it is formed; empty outside a dictation.
  virtual std::string DictatedWord() const { return {}; }

  /// After the third strike: uses up the one continue, if it is left and can be offered.
  virtual bool TakeStrikesContinue() { return false; }
  /// The offer was taken: gives what it promised.
  virtual void Continue() {}
  /// The match has ended: settles the final score.
  virtual void End() {}
};

}  // namespace tavomi
