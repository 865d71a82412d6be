#pragma once

#include "match/challenges/Challenge.h"
#include "match/challenges/base/WordList.h"
#include "match/challenges/hud/WordListPanel.h"

namespace tavomi {

/// Word List: find every word of a list that shows only while its button is held. The time left is the bonus.
class WordListChallenge final : public Challenge {
 public:
  explicit WordListChallenge(gameConstructor& game);

  const WordList& List() const { return list_; }

  bool WordIsValidForChallenge(const std::string& word) override { return list_.Contains(word); }
  int PointsFor(int letters, int usualPoints) const override;

 private:
  void Start() override;
  void Advance(const std::string& word) override;
  void BuildBoard(BoardBuilder builder) override { builder.ForList(list_); }
  void OnBoardLaid() override;
  void OnRerolled() override;
  ChallengeScore Settle() const override;

  void RerollChallengeBoardBtn();
  void RestRerollButton(int extraSeconds);
  void ShowProgress();

  WordList list_;
  WordListPanel panel_;
  /// The first board counts as one.
  int timesRerolledWordList_ = 0;
};

}  // namespace tavomi
