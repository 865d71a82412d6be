#pragma once

#include "board/ports/MatchScreens.h"
#include "match/pause/LeaveConfirmation.h"
#include "match/pause/WordSuggester.h"

namespace tavomi {

/// The pause button and its panel. A solo match stands still behind a cover while the panel is open;
/// a versus match runs on under it.
class MoreOptionsToggle : public Component, public PauseMenu {
 public:
  MoreOptionsToggle(gameConstructor& game, backButtonScript& exit);

  void AndroidBtnPause() override;
  /// Opens at once, without animation, sound or report.
  void ReturnToForegroundPause(bool withAnim) override;

  void OnFrame() override;

 private:
  void BuildPanel();
  void AddLeaveButton(BackButton type, const char* name, float x, std::string caption, std::string question);

  void AnimInBtn();
  void TouchedUp();
  void Open();
  void Reveal();
  void PauseGame();
  void ResumeFromBtn();
  void Close();
  void UnpauseGame();
  void LostGame();
  void HideObjs();
  /// Moves the panel, and the button with it.
  Tween Slide(bool open);
  void StopMoving();

  gameConstructor& game_;
  backButtonScript& exit_;
  const bool solo_;
  /// The panel is open or opening.
  bool toggled_ = false;
  /// Nothing moves, so input is taken.
  bool canToggle_ = false;
  Tween opening_;

  Button& button_;
  Object& sheet_;
  /// Hides the board, blocks its touches and holds the resume button.
  Object& cover_;
  Object& panel_;
  LeaveConfirmation confirmation_;
  WordSuggester suggester_;
};

}  // namespace tavomi
