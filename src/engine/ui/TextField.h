#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "engine/ui/EditedText.h"

namespace tavomi {

struct Pointer;

/// One line of text that the player types or pastes, filling its object. Give the object a background
/// of your own first. A tap takes the focus and puts the caret there, and a touch elsewhere, Enter, the back
/// key or being hidden gives it up; Tab passes it to the next field. A drag across it selects, and takes the
/// focus too, sliding a long text along while the finger is past an edge; a second tap selects a word and a
/// third all of it. The keys select, cut, copy and paste as in the desktop's own fields; what is selected
/// becomes the primary selection, which a middle click pastes where it clicks. What is typed is shown as it
/// is, never as tags.
class TextField : public Component {
 public:
  static constexpr float kDefaultPadding = 30;

  /// `padding` is the room left and right of the text.
  explicit TextField(float textSize, Color textColor = kWhite, float padding = kDefaultPadding);

  std::string Text() const;
  void SetText(std::string_view text);
  /// In UTF-16 units.
  void SetMaxLength(int maxLength) { edited_.maxLength = maxLength; }
  /// Shows a dot for each character, and keeps it from the clipboard and the primary selection, for
  /// passwords.
  void SetMasked(bool masked);

  /// For their colour and style, and the placeholder's text, which shows while the field is empty.
  Label& TextLabel() const { return text_; }
  Label& Placeholder() const { return placeholder_; }
  /// For its colour: what lies behind the selected characters.
  Graphic& Highlight() const { return highlight_; }

  bool HasFocus() const { return focused_; }
  void Focus();
  void Unfocus();

  Signal<> FocusGained, FocusLost;
  /// Enter was pressed; comes after `FocusLost`.
  Signal<> Submitted;

  void OnFrame() override;
  void OnDisable() override;

  /// Gives this frame's keys to the field that has the focus. The engine calls it before any `OnFrame`.
  static void DispatchKeys();

 private:
  void Take(const Keystroke& keystroke);
  void FocusNext();
  void Click(const Pointer& pointer);
  void Drag(Vec2 screen);
  /// The point in the text's own units.
  Vec2 ToText(Vec2 screen) const;
  /// Where the text shows, in its own units.
  Rect ShownBox() const;
  void MoveCaretTo(Vec2 screen);
  /// Puts what the middle button's click offers at that point.
  void PasteSelectionAt(Vec2 screen);
  void Refresh();
  /// Makes a new selection the primary selection, as the desktop's fields do.
  void OfferSelection();
  void PlaceCaret();

  Object& window_;
  Label& placeholder_;
  Graphic& highlight_;
  Label& text_;
  Graphic& caret_;
  EditedText edited_;
  double blinkStart_ = 0;
  bool focused_ = false;
  /// The taps that came quickly one after another at one place: the last one's time and place.
  int taps_ = 0;
  double lastTap_ = 0;
  Vec2 lastTapAt_{0};
  bool dragging_ = false;
  Vec2 dragAt_{0};
  /// The characters that the text is due to slide by while the finger is past an edge.
  float slideDue_ = 0;
  /// What this field made the primary selection; empty once nothing is selected.
  std::string offered_;
};

}  // namespace tavomi
