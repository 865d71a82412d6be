/*
 * Tests the editing behind a text field without any field or window. Each table case starts from a
 * text, applies keystrokes and compares the result, with caret and selection written into the
 * string as marks. The clipboard is shared by the whole process, so it is set anew for every case
 * and checked at its end. Positions count characters, not bytes, which the Cyrillic texts would
 * reveal.
 */
#include "engine/ui/EditedText.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/base/Utf8.h"
#include "engine/input/Clipboard.h"

namespace tavomi {
namespace {

using enum EditKey;

/// The text with `|` at the caret and, while there is a selection, `^` where it began.
std::string Marked(const EditedText& edited) {
  const EditedText::Span selection = edited.Selection();
  // A selection gives its two ends in order, so the one where the caret is not must be where it
  // began.
  const std::size_t anchor = selection.begin == edited.Caret() ? selection.end : selection.begin;
  std::u32string marked;
  // Runs one past the last character, as the caret may stand behind it.
  for (std::size_t at = 0; at <= edited.Characters().size(); ++at) {
    if (at == edited.Caret()) marked += U'|';
    if (at == anchor && !selection.Empty()) marked += U'^';
    if (at < edited.Characters().size()) marked += edited.Characters()[at];
  }
  return utf8::Encode(marked);
}

// The tables fill the fields by position, so their order matters.
struct Case {
  std::string what;
  std::string text;
  std::vector<Keystroke> keys;
  std::string after;
  /// On the clipboard before and after.
  std::string clipboard = "kept", clipboardAfter = "kept";
  bool secret = false;
  int maxLength = 256;
};

void Check(const Case& c) {
  SCOPED_TRACE(c.what);
  EditedText edited;
  // The limit and the secret flag are set before the text, so that it is already assigned under
  // them.
  edited.maxLength = c.maxLength;
  edited.secret = c.secret;
  edited.Assign(c.text);
  Clipboard::SetText(c.clipboard);
  for (const Keystroke& key : c.keys) {
    // A string is typed in a single insertion; anything else is a key to press.
    if (const auto* typed = std::get_if<std::string>(&key)) {
      edited.Insert(*typed);
    } else {
      edited.Press(std::get<EditKey>(key));
    }
  }
  EXPECT_EQ(Marked(edited), c.after);
  EXPECT_EQ(Clipboard::Text(), c.clipboardAfter);
}

TEST(EditedText, SelectsReplacesCutsCopiesAndPastesAsADesktopField) {
  // The selection's start stays put while the caret moves: in "abcd", from 1 to 2, back to 1 and
  // on to 0 gives "|a^bcd". Pasting drops control characters first, and if nothing is left, as
  // with a bare line break, the selection is kept. Then it cuts the text to the room there is:
  // with a limit of 4, "ab" plus the selected "cd" has room for two, so "xyz" gives "abxy". An
  // emoji takes two of that limit though it is one character to the caret.
  const Case cases[] = {
      {"all, then typing replaces it", "Player 915", {SelectAll, "Ann"}, "Ann|"},
      {"all puts the caret at the end", "abc", {Home, SelectAll}, "^abc|"},
      {"shift and arrows stretch it", "abcd", {SelectLeft, SelectLeft, Backspace}, "ab|"},
      {"it shrinks back past where it began",
       "abcd",
       {Home, Right, SelectRight, SelectLeft, SelectLeft},
       "|a^bcd"},
      {"shift home and end", "abcd", {Left, SelectHome, Delete, SelectEnd}, "^d|"},
      {"an arrow ends it at its own side",
       "abcd",
       {SelectLeft, SelectLeft, Left, Home, SelectRight, Right},
       "a|bcd"},
      {"home and end end it", "abcd", {SelectLeft, Home, Right, SelectRight, End}, "abcd|"},
      {"delete removes it", "abcd", {Home, SelectRight, SelectRight, Delete}, "|cd"},
      {"backspace and delete without it", "abc", {Backspace, Home, Backspace, Delete, End, Delete}, "b|"},
      {"copy",
       "hello world",
       {SelectLeft, SelectLeft, SelectLeft, SelectLeft, SelectLeft, Copy},
       "hello |world^",
       "kept",
       "world"},
      {"cut",
       "hello world",
       {SelectLeft, SelectLeft, SelectLeft, SelectLeft, SelectLeft, SelectLeft, Cut},
       "hello|",
       "kept",
       " world"},
      {"copy and cut without a selection keep the clipboard", "abc", {Copy, Cut}, "abc|"},
      {"paste replaces it, without the line break",
       "old",
       {SelectAll, Paste},
       "ann@example.org|",
       "ann@example.org\r\n",
       "ann@example.org\r\n"},
      {"paste at the caret, without control characters",
       "ab",
       {Left, Paste},
       "aX Y|b",
       "\tX\n Y\x7f",
       "\tX\n Y\x7f"},
      {"nothing to paste keeps the selection", "abc", {SelectAll, Paste}, "^abc|", "\r\n", "\r\n"},
      {"paste as much as fits", "abc", {Paste}, "abcde|", "defgh", "defgh", false, 5},
      {"a full field pastes over the selection",
       "abcd",
       {SelectLeft, SelectLeft, Paste},
       "abxy|",
       "xyz",
       "xyz",
       false,
       4},
      {"typing into a full field", "abcd", {"e", SelectLeft, "e"}, "abce|", "kept", "kept", false, 4},
      {"characters, not bytes",
       "Привет",
       {SelectLeft, SelectLeft, SelectLeft, Cut, Left, SelectLeft, "ё"},
       "Пё|и",
       "kept",
       "вет"},
      {"a character beyond UTF-16 counts twice", "", {Paste}, "😀😀|", "😀😀😀", "😀😀😀", false, 4},
      {"a password copies and cuts nothing",
       "пароль",
       {SelectAll, Copy, Cut},
       "^пароль|",
       "kept",
       "kept",
       true},
      {"a password pastes", "x", {SelectAll, Paste}, "s3cret|", "s3cret", "s3cret", true},
  };
  for (const Case& c : cases) Check(c);
}

TEST(EditedText, MovesSelectsAndDeletesByWordsAsADesktopField) {
  // A step left skips spaces and signs and then a word, to its start; a step right does the same
  // to a word's end. Deleting takes what the step would pass: in "Привет, мир", from before "мир",
  // backspace removes "Привет, " with the comma, while delete from the start leaves ", мир".
  // Digits and combining accents belong to a word, but a dot or an @ ends one. A secret text
  // counts as a single word, spaces included, so a step crosses it whole.
  const Case cases[] = {
      {"ctrl and left to each word's start, past spaces and signs",
       "Привет, мир!",
       {WordLeft, "1", WordLeft, WordLeft, "2"},
       "2|Привет, 1мир!"},
      {"ctrl and right to each word's end",
       "Привет, мир!",
       {Home, WordRight, "1", WordRight, "2"},
       "Привет1, мир2|!"},
      {"at the ends they stay", "мир", {WordRight, DeleteWord, Home, WordLeft, BackspaceWord}, "|мир"},
      {"a step from a selection goes from the caret",
       "один два три",
       {Home, SelectRight, WordRight},
       "один| два три"},
      {"and from the caret of all", "один два три", {SelectAll, WordLeft}, "один два |три"},
      {"with shift they stretch the selection",
       "один два три",
       {SelectWordLeft, SelectWordLeft},
       "один |два три^"},
      {"and shrink it back past where it began",
       "один два три",
       {WordLeft, WordLeft, SelectWordRight, SelectWordLeft, SelectWordLeft},
       "|один ^два три"},
      {"ctrl and backspace take the word before the caret, with the spaces and signs after it",
       "Привет, мир",
       {WordLeft, BackspaceWord, "A ", End, BackspaceWord},
       "A |"},
      {"ctrl and delete take up to the next word's end",
       "Привет, мир",
       {Home, DeleteWord, "x", DeleteWord},
       "x|"},
      {"in the middle of a word they take its part",
       "один два",
       {Left, Left, BackspaceWord, Right, DeleteWord},
       "один в|"},
      {"with a selection they take just it",
       "один два",
       {SelectLeft, BackspaceWord, Home, SelectRight, DeleteWord},
       "|дин дв"},
      {"digits and accents belong to words", "ёлка2026 cafe\u0301!", {BackspaceWord, WordLeft}, "|ёлка2026 "},
      {"an address is words between signs",
       "ann.lee@example.org",
       {WordLeft, WordLeft, SelectWordLeft},
       "ann.|lee@^example.org"},
      {"a password is one word",
       "пароль 123",
       {WordLeft, SelectWordRight},
       "^пароль 123|",
       "kept",
       "kept",
       true},
      {"and goes whole",
       "пароль 123",
       {Left, BackspaceWord, Right, "x", Left, DeleteWord},
       "3|",
       "kept",
       "kept",
       true},
  };
  for (const Case& c : cases) Check(c);
}

TEST(EditedText, SelectsTheWordThatHoldsACharacter) {
  // The index names a character, not a gap. On a letter its word is selected, on a space the run
  // of spaces, and on the comma just that sign, without the space after it. An index past the end
  // means the last character, and an empty text leaves nothing to select.
  const std::tuple<std::string, std::size_t, std::string, bool> cases[] = {
      {"Привет, мир", 2, "^Привет|, мир", false},
      {"Привет, мир", 0, "^Привет|, мир", false},
      {"Привет, мир", 5, "^Привет|, мир", false},
      {"Привет, мир", 6, "Привет^,| мир", false},
      {"a  b", 2, "a^  |b", false},
      {"Привет, мир", 10, "Привет, ^мир|", false},
      {"Привет, мир", 99, "Привет, ^мир|", false},
      {"пароль 123", 1, "^пароль 123|", true},
      {"", 0, "|", false},
  };
  for (const auto& [text, index, after, secret] : cases) {
    SCOPED_TRACE(text + " at " + std::to_string(index));
    EditedText edited;
    edited.secret = secret;
    edited.Assign(text);
    edited.SelectWordAt(index);
    EXPECT_EQ(Marked(edited), after);
  }
}

}  // namespace
}  // namespace tavomi
