#pragma once

#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace tavomi {

/// One line of text with a caret, and what keys do to it.
class EditedText {
 public:
  /// In UTF-16 units. Typing and pasting stop there.
  int maxLength = 256;

  const std::u32string& Characters() const { return characters_; }
  /// The number of characters before the caret.
  std::size_t Caret() const { return caret_; }

  /// Replaces everything, and puts the caret at the end.
  void Assign(std::string_view text);
  /// Inserts at the caret as much as fits, without line breaks and other control characters.
  void Insert(std::string_view text);
  void Press(EditKey key);
  void MoveCaret(std::size_t caret) { caret_ = std::min(caret, characters_.size()); }

 private:
  std::u32string characters_;
  std::size_t caret_ = 0;
};

}  // namespace tavomi
