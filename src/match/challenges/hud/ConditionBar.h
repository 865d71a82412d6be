#pragma once

#include "engine/anim/Tween.h"
#include "match/challenges/base/ChallengeTask.h"

namespace tavomi {

class Label;
class Slab;

/// The speaker at the left edge, and the bar behind it that tells the present task.
class ConditionBar {
 public:
  explicit ConditionBar(Object& band);

  /// There are no words for a forbidden first or last letter.
  static bool CanTell(const ChallengeTask& task);

  /// The speaker comes in, as yet without a bar.
  Tween SlideIn() const;
  /// The bar leaves, if it is there, and comes back with that task.
  void SwapConditionOnBar(const ChallengeTask& task);

 private:
  void AnimInConditionBar(const ChallengeTask& task);
  void ShowWord(const std::string& word) const;
  void ShowLetterCondition(ChallengeType condition, char32_t letter) const;

  Object& group_;
  Slab& bar_;
  Label& caption_;
  Object& letterChip_;
  Label& letter_;
  Tween slide_;
};

}  // namespace tavomi
