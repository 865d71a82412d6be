#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <span>

#include "core/Language.h"
#include "core/text/Fonts.h"
#include "engine/Engine.h"
#include "engine/base/Utf8.h"
#include "engine/text/TextLayout.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

/// The marks that belong to the word before them: the rules hold "!", "?", ";", ":" and the closing brackets
/// to it even after a plain space, while a text sets "%" and "…" apart by a no-break space.
constexpr std::u32string_view kTrailingMarks = U"!?;:)]}»%…";

/// The lines of a text set in a box of that width, or none when a word had to be split.
std::optional<std::vector<std::u32string>> LinesAt(const std::string& text, const TextStyle& style,
                                                   float width) {
  const TextLayout layout(text, style, Rect::Around({0, 0}, {width, 0}));
  if (layout.Overflows()) return std::nullopt;
  std::vector<std::u32string> lines;
  std::optional<float> baseline;
  for (const auto& glyph : layout.Glyphs()) {
    if (std::exchange(baseline, glyph.pen.y) != glyph.pen.y) lines.emplace_back();
    if (!glyph.sprite) lines.back() += glyph.code;
  }
  return lines;
}

bool IsCyrillic(char32_t c) { return c >= U'\u0400' && c <= U'\u04ff'; }
bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) { return utf8::ToLower(c) != utf8::ToUpper(c) || c == U'ß'; }

/// What is wrong where the box wraps `line` onto the next, which begins with `next`.
std::optional<std::string> FaultOfWrap(std::u32string_view line, char32_t next, LangCode lang) {
  while (!line.empty() && line.back() == U' ') line.remove_suffix(1);
  if (line.empty()) return std::nullopt;
  if (IsDigit(line.back()) && (IsLetter(next) || next == U'%')) return "a number is parted from its unit";
  const char32_t before = line.size() > 1 ? line[line.size() - 2] : U' ';
  const bool oneLetter = !IsLetter(before) && !IsDigit(before) && before != U'-';
  if (lang == LangCode::Russian && IsCyrillic(line.back()) && oneLetter)
    return "a word of one letter ends a line";
  return std::nullopt;
}

// Whatever box a text is shown in, at any width at which its words stay whole, no line that the box wraps
// begins with a mark that belongs to the end of the line before (French puts a space before "!", "?", ";" and
// ":"), parts a number from its unit, or, in Russian, ends with a word of one letter.
TEST(LineBreak, NoTextOfAnyLanguageIsBrokenWhereItsTypesettingForbids) {
  Engine engine{{.assetsDir = test::AssetsDir()}};
  const std::regex placeholder(R"(\{\d\})");
  int layouts = 0;
  for (const LanguageInfo& language : kLanguages) {
    std::ifstream file(test::AssetsDir() / language.textFile);
    ASSERT_TRUE(file) << language.textFile;
    const auto table = nlohmann::json::parse(file);
    const bool cyrillic = language.code == LangCode::Russian;
    for (const Font font : {cyrillic ? LangManager::kCyrillicLightFont : LangManager::kRegularFont,
                            cyrillic ? LangManager::kCyrillicMediumFont : LangManager::kBoldFont}) {
      const TextStyle style{.font = font, .size = 50};
      for (const auto& [key, value] : table.items()) {
        const std::string text = std::regex_replace(value.get<std::string>(), placeholder, "10");
        const float oneLine = TextLayout(text, style, {}).Bounds().Size().x;
        // Narrower by a few percent each time, until a word no longer fits.
        for (float width = oneLine; width > 0; width *= 0.96f) {
          const auto lines = LinesAt(text, style, width);
          if (!lines) break;
          ++layouts;
          // The first line is no break: some texts go on from a name that comes before them, as ") Online".
          for (std::size_t i = 1; i < lines->size(); ++i) {
            const std::u32string& before = (*lines)[i - 1];
            const std::u32string& line = (*lines)[i];
            const std::size_t first = line.find_first_not_of(U" ");
            if (first == std::u32string::npos) continue;
            // Where the text itself breaks the line, the words are as its writer set them.
            const bool wrapped = before.empty() || before.back() != U'\n';
            auto fault = wrapped ? FaultOfWrap(before, line[first], language.code) : std::nullopt;
            if (kTrailingMarks.find(line[first]) != std::u32string::npos)
              fault = "a line begins with a closing mark";
            if (fault) {
              ADD_FAILURE() << language.iso << " " << key << " at " << width << ": " << *fault << ": \""
                            << utf8::Encode(before) << "\" / \"" << utf8::Encode(line) << "\"";
            }
          }
        }
      }
    }
  }
  EXPECT_GT(layouts, 10000);
}

}  // namespace
}  // namespace tavomi
