#pragma once

#include "engine/base/Signal.h"

namespace tavomi {

class Object;
class WordList;

/// Word List's two buttons, and the list that covers the screen while the first is held.
class WordListPanel {
 public:
  WordListPanel(Object& band, Object& canvas);

  void Show(const WordList& list) const;
  void SlideIn() const;
  void SetRerollBtnON(bool on) const;

  void ChallengeListBtnDown() const;
  void ChallengeListBtnUp() const;

  Signal<> RerollPressed;

 private:
  Object& listButton_;
  Object& rerollButton_;
  Object& sheet_;
  Object& rows_;
};

}  // namespace tavomi
