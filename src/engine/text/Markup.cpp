/*
 * Turns a string with tags into a flat list of characters, each carrying the size, rise, colour
 * and styles in force where it stands. Parser walks the text once: a tag changes its counters and
 * stacks, and the characters after it take their look from those. Literal hides each '<' behind a
 * private code, which Parse turns back into '<' at a point where it can no longer open a tag.
 * PlainText goes through the same Parse, so both agree on what a tag is.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/base/Global.h"
#include "engine/base/Utf8.h"

namespace tavomi::markup {
namespace {

/// Stands for a '<' that opens no tag. Unicode keeps this code free for a program's own use.
constexpr char32_t kLiteralBracket = 0xFDD0;
constexpr float kMaxLength = 10000;

struct NumberedSprites {
  std::vector<Sprite> sprites;
};

// The digits must fill the whole text: an empty one, a sign, a trailing letter or a number beyond
// 32 bits gives nothing.
std::optional<std::uint32_t> ParseWhole(std::string_view text, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits;
  // Short forms double each digit: "#f80" becomes ff8800, then ff8800ff with full opacity. "#f8"
  // ends at four digits and fails the length test below.
  for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  const auto rgba = ParseWhole(digits, 16);
  if (digits.size() != 8 || !rgba) return std::nullopt;
  return Color::Hex(*rgba >> 8).WithAlpha((*rgba & 255) / 255.f);
}

/// A number of units, ems or hundredths of an em.
std::optional<float> ParseLength(std::string_view text, float em) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The comparison is negated so that NaN, which from_chars can read, is refused along with
  // infinity and with values too large on either side of 0.
  if (error != std::errc() || !(std::abs(value) < kMaxLength)) return std::nullopt;
  const std::string_view unit = text.substr(end - text.data());
  if (unit.empty()) return value;
  if (unit == "em") return value * em;
  if (unit == "%") return value * em / 100;
  return std::nullopt;
}

Sprite ParseSprite(std::string_view text) {
  const auto& numbered = Global<NumberedSprites>().sprites;
  const auto number = ParseWhole(text, 10);
  return number && *number < numbered.size() ? numbered[*number] : Sprite(text);
}

class Parser {
 public:
  explicit Parser(float size) : baseSize_(size) {}

  std::vector<Character> Parse(std::string_view text, bool obeyTags) && {
    while (!text.empty()) {
      // A second '<' before the next '>' means that the first opens no tag: in "1 < 2 <b>" only
      // the last bracket does.
      const auto end = obeyTags && text.starts_with('<') ? text.find_first_of("<>", 1) : text.npos;
      if (end != text.npos && text[end] == '>' && Obey(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else if (const char32_t code = utf8::Pop(text); code != '\r') {
        Add(code == kLiteralBracket ? '<' : code == '\t' ? ' ' : code);
      }
    }
    return std::move(characters_);
  }

 private:
  float Size() const { return sizes_.empty() ? baseSize_ : sizes_.back(); }

  void Add(char32_t code, Sprite sprite = {}) {
    characters_.push_back({code, sprite, Size(), rises_.empty() ? 0 : rises_.back(),
                           colors_.empty() ? std::nullopt : std::optional(colors_.back()), bold_ > 0,
                           italic_ > 0, underline_ > 0});
  }

  /// Returns whether it is a tag.
  bool Obey(std::string_view tag) {
    // A refusal leaves counters, stacks and characters as they were, so the caller can go on to
    // show the brackets as text.
    const bool closes = tag.starts_with('/');
    if (closes) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find('='));
    // Without a '=' the name is the whole tag; the minimum then keeps substr from throwing, and
    // the value is empty.
    std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);

    if (tag == "b") return Count(bold_, closes);
    if (tag == "i") return Count(italic_, closes);
    if (tag == "u") return Count(underline_, closes);
    if (name == "color") return Stack(colors_, closes, ParseColor(value));
    // Ems count from the size in force here, but from the base size in <size>, so nested sizes do
    // not multiply. With a base of 40, <size=80%> gives 32, and <voffset=-0.1em> inside it gives
    // -3.2.
    if (name == "voffset") return Stack(rises_, closes, ParseLength(value, Size()));
    if (name == "size") {
      const auto size = ParseLength(value, baseSize_);
      // An empty optional compares as less than 0, so an unreadable size is refused just as zero
      // and negative ones are.
      return Stack(sizes_, closes, size > 0.f ? size : std::nullopt);
    }
    if (name != "sprite" || closes || value.empty()) return false;
    Add(0, ParseSprite(value));
    return true;
  }

  static bool Count(int& depth, bool closes) {
    // Nested tags are counted, so the style lasts until the outermost one closes. A stray closing
    // tag stops at 0 and cannot cancel a later opening one.
    depth = std::max(0, depth + (closes ? -1 : 1));
    return true;
  }

  template <class T>
  static bool Stack(std::vector<T>& stack, bool closes, std::optional<T> value) {
    if (closes && !stack.empty()) stack.pop_back();
    if (!closes && value) stack.push_back(*value);
    // A closing tag counts as a tag even when nothing is open, so it vanishes from the text.
    return closes || value;
  }

  float baseSize_;
  std::vector<Color> colors_;
  std::vector<float> sizes_, rises_;
  int bold_ = 0, italic_ = 0, underline_ = 0;
  std::vector<Character> characters_;
};

}  // namespace

std::string Literal(std::string_view text) {
  std::u32string characters = utf8::Decode(text);
  for (char32_t& code : characters) code = code == '<' ? kLiteralBracket : std::max(code, U' ');
  return utf8::Encode(characters);
}

void SetNumberedSprites(std::vector<Sprite> sprites) {
  Global<NumberedSprites>().sprites = std::move(sprites);
}

std::vector<Character> Parse(std::string_view text, float size, bool obeyTags) {
  return Parser(size).Parse(text, obeyTags);
}

std::string PlainText(std::string_view text, bool obeyTags) {
  const auto characters = Parse(text, 1, obeyTags);
  const auto isSpace = [](char32_t code) { return code == ' ' || code == U'\u00a0' || code == U'\u202f'; };
  std::u32string plain;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    if (!characters[i].sprite) {
      plain += characters[i].code;
      continue;
    }
    // The space that only set the picture apart from the words goes with it.
    const char32_t next = i + 1 == characters.size() ? 0
                          : characters[i + 1].sprite ? U'\ufffc'
                                                     : characters[i + 1].code;
    // In "a <sprite=0> b" the space after the picture is skipped, giving "a b"; in "Coins
    // <sprite=0>" the one before it is removed. Of two adjacent pictures, the first sees U+FFFC,
    // which is no space, and leaves the decision to the second.
    if ((plain.empty() || isSpace(plain.back()) || plain.back() == '\n') && isSpace(next)) {
      ++i;
    } else if ((next == 0 || next == '\n') && !plain.empty() && isSpace(plain.back())) {
      plain.pop_back();
    }
  }
  return utf8::Encode(plain);
}

}  // namespace tavomi::markup
