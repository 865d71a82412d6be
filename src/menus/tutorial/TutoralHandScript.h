#pragma once

#include "engine/base/Signal.h"
#include "menus/tutorial/DemoBoard.h"

namespace tavomi {

class Animator;
class DemoFrame;

/// The hand that plays on the demo board, over and over: on slide 2 it forms a word and sends it, and on
/// slide 3 it corrects a misspelt one.
class TutoralHandScript : public Actor {
 public:
  TutoralHandScript(Object& stage, DemoBoard& board, DemoFrame& frame);

  /// Takes the hand away, and puts the board and the typing zone back as they began.
  void Reset();
  void PlaySlide2();
  void Slide3In();

  /// The misspelt word has been turned down: the time to tell how to correct it.
  Signal<> WordRejected;

 private:
  void AddSlide2Clip();
  void AddSlide3Clip();
  void TypeTile(DemoSlot slot, int place);
  void TypeMisspeltStart();

  Routine AcceptFirstWord();
  Routine RejectWord();
  Routine AcceptCorrectedWord();
  Routine Rest(float seconds);

  DemoBoard& board_;
  DemoFrame& frame_;
  Object& swipe_;
  Object& hand_;
  Object& dragObj_;
  Object& picture_;
  Animator& animator_;
  /// The hand waits for the second text to be read, but only the first time.
  bool slide3Txt2Delay_ = true;
};

}  // namespace tavomi
