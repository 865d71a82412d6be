#pragma once

#include "menus/tutorial/DemoBoard.h"
#include "menus/tutorial/DemoFrame.h"
#include "menus/tutorial/TutoralHandScript.h"

namespace tavomi {

class Button;
class Label;
class TouchCounter;

/// The slides that teach the game. A new player sees only the first, and goes on to a match; from the menu
/// all four are shown. Its object is the canvas.
class TutorialControl final : public Component {
 public:
  TutorialControl();

  void OnFirstFrame() override { Run(StartTutorial()); }

 private:
  enum class Slide { Intro, TilesFall, Swipe, Misspell, End };

  void AddButtons();
  Routine StartTutorial();
  void GoToNewSlide(bool next);
  Routine BlendIn();
  void SetUpSlide();
  void AllowChange();
  Routine PlayTilesFall();
  Routine PlaySwipe();
  Routine EndTutorial(float delay);

  DemoBoard board_;
  Object& introPanel_;
  DemoFrame frame_;
  Label& text01_;
  Label& text02_;
  TutoralHandScript hand_;
  Object& fadePanel_;
  TouchCounter& touchCounter_;
  Button* backBtn_ = nullptr;
  Button* nextBtn_ = nullptr;

  bool firstAppOpen_;
  Slide slide_ = Slide::Intro;
  bool canChange_ = false;
};

void BuildTutorialScene();

}  // namespace tavomi
