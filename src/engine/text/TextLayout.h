#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Markup.h"
#include "engine/text/TextStyle.h"

namespace tavomi {

class Typeface;

/// A text set in a box: where each character goes, in the box's units. It needs no window.
class TextLayout {
 public:
  struct Glyph : markup::Character {
    const Typeface* face = nullptr;
    /// On the baseline of its line.
    Vec2 pen{0};
    float advance = 0;

    /// Where an inline picture goes.
    Rect PictureRect() const;
  };

  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  /// One for each character, spaces and line breaks too.
  const std::vector<Glyph>& Glyphs() const { return glyphs_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }
  /// The box around the lines.
  const Rect& Bounds() const { return bounds_; }
  /// The style's size, after shrinking.
  float FittedSize() const { return fittedSize_; }
  /// Whether it is wider or higher than the box, or a word had to be split.
  bool Overflows() const { return overflows_; }

  /// The caret before the character at `index`, or after the last: no width, and as high as its line.
  Rect Caret(int index) const;
  /// The index of the caret nearest to a point.
  int IndexAt(Vec2 point) const;

 private:
  struct Line {
    int begin = 0, end = 0;
    /// Without the spaces at its end.
    float width = 0;
    /// The largest on the line.
    float size = 0;
    Vec2 start{0};
  };

  void Measure(const std::vector<markup::Character>& characters, const TextStyle& style, float factor);
  /// Ends lines only after the characters that `breaks` allows, and within a word too long for a line.
  /// Returns whether every word stayed whole.
  bool BreakLines(const std::vector<bool>& breaks, float maxWidth);
  void AddLine(int begin, int end);
  void Place(const TextStyle& style, const Rect& box);
  float CaretX(const Line& line, int index) const;

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
  Rect bounds_;
  float fittedSize_ = 0;
  /// Between letters.
  float gap_ = 0;
  bool overflows_ = false;
};

}  // namespace tavomi
