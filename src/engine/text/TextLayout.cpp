/*
 * Sets a marked-up text into a box whose y axis points up. The constructor parses the text and
 * finds the allowed breaks once, then runs Measure, BreakLines and Place, in that order, for each
 * size it tries. Each stage builds on what the one before left in the shared glyphs and lines:
 * first advances, then pens counted from the start of a line, then pens in the box. Caret and
 * IndexAt read the finished result to convert between character indices and points.
 */
#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <limits>
#include <mutex>

#include "engine/draw/Typeface.h"

namespace tavomi {
namespace {

// In ems. A line reaches as far above its capitals as below its baseline, which centres them.
constexpr float kCapHeight = 0.72f;
constexpr float kDescent = 0.24f;
// The room above the capitals, kAscent - kCapHeight, equals kDescent, which is why the constructor
// takes kDescent off the height it tests.
constexpr float kAscent = kCapHeight + kDescent;
constexpr float kPictureHeight = 1;
constexpr float kPictureMargin = 0.06f;

constexpr int kShrinkSteps = 7;
/// Forgives rounding when a box was made from the text's own size.
constexpr float kSlack = 1.0005f;

// A side of 0 or less becomes infinity, so every comparison with it passes.
float Limit(float side) { return side > 0 ? side * kSlack : std::numeric_limits<float>::infinity(); }

float PictureWidth(Sprite sprite) {
  const Vec2 native = sprite.NativeSize();
  return kPictureHeight * (native.y > 0 ? native.x / native.y : 1);
}

/// The share of the spare room that lies to the left of the text and below it.
Vec2 SharesOf(Align align) {
  // Relies on the order of Align, three to a row from the top: TopLeft is 0 and gives (0, 1),
  // BottomRight is 8 and gives (1, 0).
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.f;
}

/// Whether a line may end after each character, by Unicode's rules: never before "!", "?", ";", ":" or a
/// closing bracket, even after a space, nor at a no-break space.
std::vector<bool> BreaksAfter(const std::vector<markup::Character>& characters) {
  static std::once_flag tables;
  std::call_once(tables, init_linebreak);
  std::u32string codes;
  codes.reserve(characters.size());
  // A picture stands in its words as a letter does.
  for (const auto& character : characters) codes += character.sprite ? U'A' : character.code;
  std::string kinds(codes.size(), LINEBREAK_NOBREAK);
  static_assert(sizeof(char32_t) == sizeof(utf32_t));
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(codes.data()), codes.size(), nullptr, kinds.data());

  std::vector<bool> breaks(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    // A hyphen that begins a word is a minus sign, which stays with its word.
    const bool minus = codes[i] == '-' && (i == 0 || codes[i - 1] <= ' ');
    breaks[i] = kinds[i] != LINEBREAK_NOBREAK && kinds[i] != LINEBREAK_INSIDEACHAR && !minus;
  }
  return breaks;
}

}  // namespace

Rect TextLayout::Glyph::PictureRect() const {
  // The picture is centred on the middle of the capitals. At size 40 that is 14.4 above the
  // baseline, so it reaches from -5.6 to 34.4.
  return Rect::Around(pen + Vec2(advance / 2, rise + kCapHeight / 2 * size),
                      Vec2(PictureWidth(sprite), kPictureHeight) * size);
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) {
  const auto characters = markup::Parse(text, style.size, style.richText);
  const auto breaks = BreaksAfter(characters);
  // Each trial overwrites the whole layout, so the object keeps whichever factor was tried last.
  const auto fits = [&](float factor) {
    fittedSize_ = style.size * factor;
    Measure(characters, style, factor);
    const bool wordsWhole = BreakLines(breaks, Limit(style.wrap ? box.Size().x : 0));
    Place(style, box);
    // The room above the first line's capitals may stick out.
    const float height = bounds_.Size().y - kDescent * lines_.front().size;
    overflows_ = !glyphs_.empty() &&
                 (!wordsWhole || bounds_.Size().x > Limit(box.Size().x) || height > Limit(box.Size().y));
    return !overflows_;
  };

  // The trial at full size comes first, so a layout exists whichever condition returns. The other
  // two leave only sizes above 0 for the division below.
  if (fits(1) || style.minSize <= 0 || style.minSize >= style.size) return;
  float small = style.minSize / style.size, large = 1;
  for (int step = 0; step < kShrinkSteps; ++step) {
    // Bisection: `large` is known not to fit, while `small` either fitted or is still the untested
    // minimum. From 40 down to 20 the first trial is 30, and seven halvings narrow the range to
    // about 0.16.
    const float middle = (small + large) / 2;
    (fits(middle) ? small : large) = middle;
  }
  // The last trial may have been one that failed, so the layout is made again. If even the minimum
  // does not fit, this keeps it and sets overflows_.
  fits(small);
}

void TextLayout::Measure(const std::vector<markup::Character>& characters, const TextStyle& style,
                         float factor) {
  glyphs_.clear();
  // The gap follows the style's size, not that of each glyph, so it is the same along the whole
  // text.
  gap_ = style.letterSpacing * fittedSize_;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    Glyph glyph{characters[i]};
    glyph.size *= factor;
    glyph.rise *= factor;
    glyph.face = &Typeface::Of(glyph.bold ? style.font.Bolder() : style.font);
    const char32_t next = i + 1 < characters.size() ? characters[i + 1].code : 0;
    if (glyph.sprite) {
      glyph.advance = (PictureWidth(glyph.sprite) + 2 * kPictureMargin) * glyph.size;
    } else if (glyph.code != '\n') {
      glyph.advance = glyph.face->Advance(glyph.code, next > ' ' ? next : 0) * glyph.size;
    }
    glyphs_.push_back(glyph);
  }
}

bool TextLayout::BreakLines(const std::vector<bool>& breaks, float maxWidth) {
  lines_.clear();
  const int count = static_cast<int>(glyphs_.size());
  bool wordsWhole = true;
  int begin = 0, lastBreak = 0;
  float width = 0;
  const auto endLine = [&](int end) {
    AddLine(begin, end);
    begin = lastBreak = end;
    width = 0;
  };

  for (int i = 0; i < count;) {
    const char32_t code = glyphs_[i].code;
    if (code > ' ' || glyphs_[i].sprite) {
      // Only visible characters and pictures can overrun the width; spaces may hang over the edge.
      // The test `i > begin` gives every line at least one glyph, without which a very narrow box
      // would loop forever.
      if (i > begin && width + glyphs_[i].advance > maxWidth) {
        wordsWhole = wordsWhole && lastBreak > begin;
        // Goes back to the last allowed break and measures the word again on the new line. With
        // glyphs 10 wide and a width of 35, "ab cd" overruns at "c" and breaks after the space, at
        // index 3. Without such a break the word is split here.
        endLine(i = lastBreak > begin ? lastBreak : i);
        continue;
      }
    }
    width += glyphs_[i].advance + gap_;
    if (breaks[i++]) lastBreak = i;
    if (code == '\n') endLine(i);
  }
  // Runs even when nothing is left, so an empty text has one line, and a text ending in a line
  // break has an empty last one.
  AddLine(begin, count);
  return wordsWhole;
}

void TextLayout::AddLine(int begin, int end) {
  Line line{begin, end};
  float x = 0;
  for (int i = begin; i < end; ++i) {
    Glyph& glyph = glyphs_[i];
    glyph.pen.x = x;
    x += glyph.advance + gap_;
    if (glyph.code == ' ' || glyph.code == '\n') continue;
    line.width = x - gap_;
    line.size = std::max(line.size, glyph.size);
  }
  // A picture has a code of 0 as well, so it must be tested for, or it would pass as a trailing
  // space.
  for (int i = end - 1; i >= begin && glyphs_[i].code <= ' ' && !glyphs_[i].sprite; --i)
    glyphs_[i].underline = false;
  // A line of nothing but spaces takes its height from its first glyph, and an empty one from the
  // style's size.
  if (line.size == 0) line.size = begin < end ? glyphs_[begin].size : fittedSize_;
  lines_.push_back(line);
}

void TextLayout::Place(const TextStyle& style, const Rect& box) {
  Vec2 size(0);
  for (Line& line : lines_) {
    const float leading = &line == &lines_.front() ? 0 : (style.lineSpacing - 1) * (kAscent + kDescent);
    // Heights count down from the top of the text. Two lines of size 40 have baselines at -38.4
    // and -86.4, 96 high in all; a spacing of 1.5 lowers the second by another 24.
    line.start.y = -size.y - (leading + kAscent) * line.size;
    size = {std::max(size.x, line.width), kDescent * line.size - line.start.y};
  }

  const Vec2 shares = SharesOf(style.align);
  // When the text is larger than the box the spare room is negative, and the same shares decide on
  // which sides it sticks out.
  bounds_.min = box.min + (box.Size() - size) * shares;
  bounds_.max = bounds_.min + size;
  for (Line& line : lines_) {
    line.start = {bounds_.min.x + (size.x - line.width) * shares.x, bounds_.max.y + line.start.y};
    for (int i = line.begin; i < line.end; ++i) glyphs_[i].pen += line.start;
  }
}

float TextLayout::CaretX(const Line& line, int index) const {
  // An index at or past the end can only come with the last line, because Caret moves a line's end
  // index on to the start of the next.
  if (index < line.end) return glyphs_[index].pen.x;
  return line.begin == line.end ? line.start.x : glyphs_[line.end - 1].pen.x + glyphs_[line.end - 1].advance;
}

Rect TextLayout::Caret(int index) const {
  if (lines_.empty()) return {};
  index = std::max(index, 0);
  const Line& line =
      *std::find_if(lines_.begin(), lines_.end() - 1, [&](const Line& l) { return index < l.end; });
  const float x = CaretX(line, index);
  return {{x, line.start.y - kDescent * line.size}, {x, line.start.y + kAscent * line.size}};
}

int TextLayout::IndexAt(Vec2 point) const {
  if (lines_.empty()) return 0;
  const Line& line = *std::find_if(lines_.begin(), lines_.end() - 1,
                                   [&](const Line& l) { return point.y >= l.start.y - kDescent * l.size; });
  // The end of any other line is also the start of the next, where Caret would draw it, so the
  // search stops before this line's last character.
  const int last = &line == &lines_.back() ? line.end : line.end - 1;
  int index = line.begin;
  while (index < last && point.x > glyphs_[index].pen.x + glyphs_[index].advance / 2) ++index;
  return index;
}

}  // namespace tavomi
