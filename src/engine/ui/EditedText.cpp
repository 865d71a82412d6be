/*
 * Holds the text of an input field as code points, with a caret and an anchor that enclose the
 * selection and coincide when there is none. Press turns keys into moves of these two, and into
 * erasing and inserting at them. Deleting keys first stretch an empty selection over what should
 * go, then share EraseSelection with typing and cutting. While `secret` is set, the text cannot be
 * copied out, and word steps treat it as one piece.
 */
#include "engine/ui/EditedText.h"

#include <hb.h>

#include "engine/base/Utf8.h"
#include "engine/input/Clipboard.h"

namespace tavomi {
namespace {

bool IsControl(char32_t character) { return character < 0x20 || (character >= 0x7f && character < 0xa0); }

int Utf16Length(const std::u32string& characters) { return utf8::Length(utf8::Encode(characters)); }

enum class Kind { Word, Space, Sign };

/// Letters and digits in any script, with their accents, make words.
Kind KindOf(char32_t character) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    // Marks count as part of a word, so a combining accent does not split the word it stands in.
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER: return Kind::Word;
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR: return Kind::Space;
    // Everything else lands here, the underscore too, so "a_b" is two words.
    default: return Kind::Sign;
  }
}

bool IsWord(char32_t character) { return KindOf(character) == Kind::Word; }

}  // namespace

void EditedText::Assign(std::string_view text) {
  characters_.clear();
  // The caret must leave the old positions before Insert, which erases the selection first.
  MoveCaret(0);
  Insert(text);
}

void EditedText::Insert(std::string_view text) {
  std::u32string added;
  while (!text.empty()) {
    const char32_t character = utf8::Pop(text);
    if (!IsControl(character)) added += character;
  }
  // A text of nothing but control characters leaves the selection untouched.
  if (added.empty()) return;

  // Erasing comes before the room is counted, so replaced characters make way for new ones. With a
  // limit of 5, "xyz" typed over the "cd" of "abcde" gives "abxye".
  EraseSelection();
  int room = maxLength - Utf16Length(characters_);
  for (const char32_t character : added) {
    room -= Utf16Length(std::u32string(1, character));
    // Stops at the first character that does not fit, even if a shorter one follows.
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
  // A secret text is not erased either, because Copy would not have kept it.
  if (secret || Selection().Empty()) return;
  Copy();
  EraseSelection();
}

std::string EditedText::SelectedText() const {
  const Span selection = Selection();
  if (secret) return {};
  return utf8::Encode(characters_.substr(selection.begin, selection.end - selection.begin));
}

void EditedText::Copy() const {
  if (const std::string selected = SelectedText(); !selected.empty()) Clipboard::SetText(selected);
}

void EditedText::SelectWordAt(std::size_t index) {
  if (secret || characters_.empty()) {
    anchor_ = 0;
    caret_ = characters_.size();
    return;
  }
  // A point past the end picks the last character. The return above for an empty text keeps this
  // subtraction from wrapping round.
  index = std::min(index, characters_.size() - 1);
  const Kind kind = KindOf(characters_[index]);
  // The run may be of any kind: at index 3 of "foo  bar" it is the two spaces.
  const auto same = [&](std::size_t at) { return KindOf(characters_[at]) == kind; };
  anchor_ = caret_ = index;
  while (anchor_ > 0 && same(anchor_ - 1)) --anchor_;
  while (caret_ < characters_.size() && same(caret_)) ++caret_;
}

std::size_t EditedText::WordStart(std::size_t from) const {
  // Skips what is not a word, then the word itself: in "one, two" a step back from 5 passes the
  // space and comma and ends at 0.
  if (secret) return 0;
  while (from > 0 && !IsWord(characters_[from - 1])) --from;
  while (from > 0 && IsWord(characters_[from - 1])) --from;
  return from;
}

std::size_t EditedText::WordEnd(std::size_t from) const {
  if (secret) return characters_.size();
  while (from < characters_.size() && !IsWord(characters_[from])) ++from;
  while (from < characters_.size() && IsWord(characters_[from])) ++from;
  return from;
}

void EditedText::Press(EditKey key) {
  const Span selection = Selection();
  switch (key) {
    case EditKey::Backspace:
      // At the start of the text the selection stays empty, and nothing is erased.
      if (selection.Empty() && caret_ > 0) anchor_ = caret_ - 1;
      return EraseSelection();
    case EditKey::Delete:
      if (selection.Empty()) anchor_ = std::min(caret_ + 1, characters_.size());
      return EraseSelection();
    // An arrow first ends the selection at that side of it.
    case EditKey::BackspaceWord:
      if (selection.Empty()) anchor_ = WordStart(caret_);
      return EraseSelection();
    case EditKey::DeleteWord:
      if (selection.Empty()) anchor_ = WordEnd(caret_);
      return EraseSelection();
    // With 2 to 5 selected, Left goes to 2 and Right to 5, wherever the caret was.
    case EditKey::Left: return MoveCaret(selection.Empty() && caret_ > 0 ? caret_ - 1 : selection.begin);
    case EditKey::Right: return MoveCaret(selection.Empty() ? caret_ + 1 : selection.end);
    // A word's step goes from the caret, whatever is selected.
    case EditKey::WordLeft: return MoveCaret(WordStart(caret_));
    case EditKey::WordRight: return MoveCaret(WordEnd(caret_));
    case EditKey::Home: return MoveCaret(0);
    case EditKey::End: return MoveCaret(characters_.size());
    case EditKey::SelectLeft:
      // The selecting keys move the caret alone; the anchor stays, so the selection can shrink and
      // turn round.
      if (caret_ > 0) --caret_;
      return;
    case EditKey::SelectRight: caret_ = std::min(caret_ + 1, characters_.size()); return;
    case EditKey::SelectWordLeft: caret_ = WordStart(caret_); return;
    case EditKey::SelectWordRight: caret_ = WordEnd(caret_); return;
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
    // These two change nothing in the text.
    case EditKey::Tab: return;
  }
}

}  // namespace tavomi
