#pragma once

#include "board/ports/TutorialRules.h"
#include "engine/scene/Component.h"
#include "match/tutorials/FirstLesson.h"
#include "match/tutorials/TrapLesson.h"

namespace tavomi {

class gameConstructor;

/// The lessons within a classic solo match: the first words, each trap as its tier is reached, and the
/// first use of a badge.
class Tutorials final : public Component, public TutorialRules {
 public:
  explicit Tutorials(gameConstructor& game);

  bool StartSkillbarTuto() override;
  void CheckSwipeAnimOnTuto(bool validWord) override { firstLesson.CheckSwipeAnimOnTuto(validWord); }

  void StartTrapTuto(TrapType trap) override { trapLesson.StartTrapTuto(trap); }
  void WordMissedTheTrap() override { trapLesson.WordMissedTheTrap(); }
  void TrapOnTrapTutoDestroyed() override { trapLesson.TrapOnTrapTutoDestroyed(); }

  /// Until the badge is used, a touch anywhere counts as one on the bubble.
  void ShowTutoBadgeBlob() override;
  void HideTutoRayBlocker() override { badgeTutoRayBlocker_.SetActive(false); }

  FirstLesson firstLesson;
  TrapLesson trapLesson;

 private:
  void OnMatchEnded();

  gameConstructor& game_;
  Object& badgeTutoRayBlocker_;
  bool badgeHintShown_ = false;
};

}  // namespace tavomi
