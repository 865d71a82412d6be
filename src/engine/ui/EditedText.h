#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace tavomi {

/// One line of text with a caret and a selection, and what keys do to it, the clipboard's included.
class EditedText {
 public:
  /// The selected characters, from `begin` up to `end`.
  struct Span {
    std::size_t begin = 0, end = 0;
    bool Empty() const { return begin == end; }
  };

  /// In UTF-16 units. Typing and pasting stop there.
  int maxLength = 256;
  /// A password's: it may be pasted in, but nothing of it is copied, cut or offered as the primary selection.
  bool secret = false;

  const std::u32string& Characters() const { return characters_; }
  /// The number of characters before the caret.
  std::size_t Caret() const { return caret_; }
  Span Selection() const { return {std::min(anchor_, caret_), std::max(anchor_, caret_)}; }
  /// What the clipboard and the primary selection may have of it: the selected text, or nothing in a
  /// password.
  std::string SelectedText() const;

  /// Replaces everything, and puts the caret at the end.
  void Assign(std::string_view text);
  /// Replaces the selection by as much as fits, without line breaks and other control characters.
  void Insert(std::string_view text);
  void Press(EditKey key);
  /// Ends the selection there.
  void MoveCaret(std::size_t caret) { anchor_ = caret_ = std::min(caret, characters_.size()); }
  /// Moves the caret and keeps where the selection began, as a drag does.
  void SelectTo(std::size_t caret) { caret_ = std::min(caret, characters_.size()); }
  /// Selects the word that holds the character at that index, or the run of spaces or of other signs
  /// there; in a password, everything.
  void SelectWordAt(std::size_t index);

 private:
  /// Where the word before the caret begins, past the spaces and signs in front of it, and where the
  /// one after it ends. A password is one word.
  std::size_t WordStart(std::size_t from) const;
  std::size_t WordEnd(std::size_t from) const;
  void EraseSelection();
  void Cut();
  void Copy() const;

  std::u32string characters_;
  std::size_t caret_ = 0;
  /// Where the selection began; at the caret while there is none.
  std::size_t anchor_ = 0;
};

}  // namespace tavomi
