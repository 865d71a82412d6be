#include "engine/ui/EditedText.h"

#include "engine/base/Utf8.h"

namespace tavomi {
namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }

}  // namespace

void EditedText::Assign(std::string_view text) {
  characters_.clear();
  caret_ = 0;
  Insert(text);
}

void EditedText::Insert(std::string_view text) {
  int room = maxLength - utf8::Length(utf8::Encode(characters_));
  while (!text.empty()) {
    const char32_t character = utf8::Pop(text);
    if (IsControl(character)) continue;
    room -= utf8::Length(utf8::Encode(character));
    if (room < 0) return;
    characters_.insert(caret_++, 1, character);
  }
}

void EditedText::Press(EditKey key) {
  switch (key) {
    case EditKey::Backspace:
      if (caret_ > 0) characters_.erase(--caret_, 1);
      break;
    case EditKey::Delete: characters_.erase(caret_, 1); break;
    case EditKey::Left:
      if (caret_ > 0) --caret_;
      break;
    case EditKey::Right: MoveCaret(caret_ + 1); break;
    case EditKey::Home: caret_ = 0; break;
    case EditKey::End: caret_ = characters_.size(); break;
    case EditKey::Enter:
    case EditKey::Tab: break;
  }
}

}  // namespace tavomi
