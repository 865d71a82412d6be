/*
 * Reads and writes UTF-8 one character at a time. `Pop` turns bytes into a character and shortens
 * the caller's view, `Append` does the reverse, and decoding, measuring and changing case are
 * loops over these two. Malformed input can't stall such a loop, since `Pop` takes at least one
 * byte per call.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace tavomi::utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// A run of lower-case letters whose capitals lie at a fixed distance below them.
struct CaseRun {
  char32_t first, last, distance;
};
// The runs leave out ÷ (U+00F7), between ö and ø, which has no capital, and ÿ, whose capital lies
// elsewhere.
constexpr CaseRun kCaseRuns[] = {{U'a', U'z', 32}, {U'à', U'ö', 32}, {U'ø', U'þ', 32},
                                 {U'œ', U'œ', 1},  {U'а', U'я', 32}, {U'ѐ', U'џ', 80}};

std::string Map(std::string_view text, char32_t (*change)(char32_t)) {
  std::string result;
  while (!text.empty()) Append(result, change(Pop(text)));
  return result;
}

}  // namespace

char32_t Pop(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int bytes = std::countl_one(lead);
  if (bytes == 0) return lead;
  // One leading 1 bit marks a continuation byte with no lead before it, and no sequence is longer
  // than four bytes.
  if (bytes == 1 || bytes > 4) return kReplacement;

  char32_t character = lead & (0x7F >> bytes);
  for (int i = 1; i < bytes; ++i) {
    // The byte that breaks a sequence stays in the text, as it may start the next character: C3 41
    // gives U+FFFD and then A.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Indexed by byte count, this refuses characters spelt with more bytes than they need: C0 80
  // would give 0, which is below 0x80.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  return character < kSmallest[bytes] || character > 0x10FFFF || surrogate ? kReplacement : character;
}

void Append(std::string& text, char32_t character) {
  // Counts the bytes after the first: é (U+00E9) has one, so it becomes C3 A9.
  const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
  for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Pop(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

std::string Encode(char32_t character) { return Encode({&character, 1}); }

int Length(std::string_view text) {
  int units = 0;
  while (!text.empty()) units += Pop(text) > 0xFFFF ? 2 : 1;
  return units;
}

char32_t ToUpper(char32_t character) {
  for (const auto& [first, last, distance] : kCaseRuns) {
    if (character >= first && character <= last) return character - distance;
  }
  return character;
}

char32_t ToLower(char32_t character) {
  for (const auto& [first, last, distance] : kCaseRuns) {
    if (character >= first - distance && character <= last - distance) return character + distance;
  }
  return character;
}

std::string ToUpper(std::string_view text) { return Map(text, ToUpper); }
std::string ToLower(std::string_view text) { return Map(text, ToLower); }

}  // namespace tavomi::utf8
