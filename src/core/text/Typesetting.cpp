#include "core/text/Typesetting.h"

#include <string_view>

#include "engine/base/Utf8.h"

namespace tavomi {
namespace {

constexpr char32_t kNoBreakSpace = U'\u00a0';

bool IsCyrillic(char32_t c) { return c >= U'\u0400' && c <= U'\u04ff'; }

bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= U'\u00c0' && c <= U'\u024f' && c != U'\u00d7' && c != U'\u00f7') || IsCyrillic(c);
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

/// What a word is made of, so that the letter before it is no word of its own.
bool InWord(char32_t c) { return IsLetter(c) || IsDigit(c) || c == U'-' || c == U'\'' || c == U'\u2019'; }

/// Whether the plain space at `at` must hold the words on either side of it together.
bool Binds(const std::u32string& text, std::size_t at, LangCode lang) {
  if (at == 0 || at + 1 >= text.size()) return false;
  const char32_t before = text[at - 1], after = text[at + 1];
  if (IsDigit(before) && (IsLetter(after) || after == U'%')) return true;
  // French sets a space before the tall marks and inside its quotation marks, and holds it there.
  if (lang == LangCode::French &&
      (std::u32string_view(U"?!:;»").find(after) != std::u32string_view::npos || before == U'«'))
    return true;
  if (lang != LangCode::Russian || !IsCyrillic(before) || (at >= 2 && InWord(text[at - 2]))) return false;
  // A line break or a space after it leaves the letter where the text put it.
  return after > U' ' && after != kNoBreakSpace;
}

}  // namespace

std::string Typeset(std::string_view text, LangCode lang) {
  std::u32string characters = utf8::Decode(text);
  for (std::size_t at = 0; at < characters.size(); ++at) {
    if (characters[at] == U' ' && Binds(characters, at, lang)) characters[at] = kNoBreakSpace;
  }
  return utf8::Encode(characters);
}

}  // namespace tavomi
