#pragma once

#include "engine/draw/Font.h"

namespace tavomi {

/// The middle row centres capitals and digits exactly.
enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// How a text is set in its box. A box without a width or a height sets no limit that way.
struct TextStyle {
  Font font;
  /// The height of the em, in the object's units. Capitals are 0.72 of it, and a line 1.2.
  float size = 40;
  Align align = Align::Centre;
  bool wrap = true;
  /// When above 0, a text that does not fit shrinks, but no further than this.
  float minSize = 0;
  /// A factor on the height of a line.
  float lineSpacing = 1;
  /// Added between letters, in ems.
  float letterSpacing = 0;
  /// Whether tags are obeyed, or shown as they are.
  bool richText = true;

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace tavomi
