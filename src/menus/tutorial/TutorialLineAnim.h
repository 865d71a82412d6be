#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// A dash that crawls three steps to the left, growing and shrinking, to point out the board's limit.
class TutorialLineAnim final : public Component {
 public:
  static constexpr float kStep = 100;
  static constexpr int kSteps = 3;

  TutorialLineAnim();

  void AnimIn();
  /// Stops it, unseen, where it starts.
  void RsetPos();

 private:
  Routine Crawl();

  Vec2 origin_;
};

}  // namespace tavomi
