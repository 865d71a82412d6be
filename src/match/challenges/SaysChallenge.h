#pragma once

#include "match/challenges/Challenge.h"
#include "match/challenges/hud/ConditionBar.h"

namespace tavomi {

/// Says and Dictation: each word must do what the bar says, which in Dictation is always to spell a word.
/// The menu offers neither the variant without words nor those that keep one condition and letter.
class SaysChallenge final : public Challenge {
 public:
  explicit SaysChallenge(gameConstructor& game);

  const ChallengeTask& Task() const { return task_; }

  bool WordIsValidForChallenge(const std::string& word) override { return task_.IsMetBy(word); }
  int PointsFor(int letters, int usualPoints) const override {
    return task_.AsksForWord() ? letters : usualPoints;
  }
  std::string DictatedWord() const override;

 private:
  void Start() override;
  void Advance(const std::string& word) override;
  void BuildBoard(BoardBuilder builder) override { builder.ForTask(task_); }
  void OnBoardLaid() override;
  void OnRerolled() override { bar_.SwapConditionOnBar(task_); }

  ChallengeTask task_;
  ConditionBar bar_;
};

}  // namespace tavomi
