#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Button;
class Dimmer;
class Label;

/// The pause menu's last word, the button that suggests it for the dictionary, and the popup that
/// explains suggestions.
class WordSuggester : public Tracked {
 public:
  /// `canToggle` is the menu's input lock, which the popup holds while it moves.
  WordSuggester(Object& row, Object& popupParent, bool& canToggle);

  void SetLastWordTyped();
  /// For when the menu has closed: no popup, and the button as it was.
  void Reset();

 private:
  void BuildInfo();
  void SuggestWord();
  void MoreInfoSuggestIn();
  void MoreInfoSuggestOut();

  bool& canToggle_;
  Label& lastWord_;
  Button& suggest_;
  Dimmer& backdrop_;
  Object& info_;
};

}  // namespace tavomi
