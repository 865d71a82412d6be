#include "engine/ui/EditedText.h"

#include "engine/base/Utf8.h"
#include "engine/input/Clipboard.h"

namespace tavomi {
namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }

int Utf16Length(const std::u32string& characters) { return utf8::Length(utf8::Encode(characters)); }

}  // namespace

void EditedText::Assign(std::string_view text) {
  characters_.clear();
  MoveCaret(0);
  Insert(text);
}

void EditedText::Insert(std::string_view text) {
  std::u32string added;
  while (!text.empty()) {
    const char32_t character = utf8::Pop(text);
    if (!IsControl(character)) added += character;
  }
  if (added.empty()) return;

  EraseSelection();
  int room = maxLength - Utf16Length(characters_);
  for (const char32_t character : added) {
    room -= Utf16Length(std::u32string(1, character));
    if (room < 0) break;
    characters_.insert(caret_++, 1, character);
  }
  anchor_ = caret_;
}

void EditedText::EraseSelection() {
  const Span selection = Selection();
  characters_.erase(selection.begin, selection.end - selection.begin);
  MoveCaret(selection.begin);
}

void EditedText::Cut() {
  if (secret || Selection().Empty()) return;
  Copy();
  EraseSelection();
}

void EditedText::Copy() const {
  const Span selection = Selection();
  if (secret || selection.Empty()) return;
  Clipboard::SetText(utf8::Encode(characters_.substr(selection.begin, selection.end - selection.begin)));
}

void EditedText::Press(EditKey key) {
  const Span selection = Selection();
  switch (key) {
    case EditKey::Backspace:
      if (selection.Empty() && caret_ > 0) anchor_ = caret_ - 1;
      return EraseSelection();
    case EditKey::Delete:
      if (selection.Empty()) anchor_ = std::min(caret_ + 1, characters_.size());
      return EraseSelection();
    // An arrow first ends the selection at that side of it.
    case EditKey::Left: return MoveCaret(selection.Empty() && caret_ > 0 ? caret_ - 1 : selection.begin);
    case EditKey::Right: return MoveCaret(selection.Empty() ? caret_ + 1 : selection.end);
    case EditKey::Home: return MoveCaret(0);
    case EditKey::End: return MoveCaret(characters_.size());
    case EditKey::SelectLeft:
      if (caret_ > 0) --caret_;
      return;
    case EditKey::SelectRight: caret_ = std::min(caret_ + 1, characters_.size()); return;
    case EditKey::SelectHome: caret_ = 0; return;
    case EditKey::SelectEnd: caret_ = characters_.size(); return;
    case EditKey::SelectAll:
      anchor_ = 0;
      caret_ = characters_.size();
      return;
    case EditKey::Cut: return Cut();
    case EditKey::Copy: return Copy();
    case EditKey::Paste: return Insert(Clipboard::Text());
    case EditKey::Enter:
    case EditKey::Tab: return;
  }
}

}  // namespace tavomi
