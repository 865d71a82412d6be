#pragma once

#include <cstdint>
#include <string>

#include "engine/text/Label.h"
#include "widgets/Palette.h"

namespace tavomi {

/// A way to set text. Start from one of `type`: `type::kBody.Sized(36).In(palette::kQuietText).Left()`.
struct TypeStyle {
  float size;
  Font font;
  Paint paint = palette::kText;
  Align align = Align::Centre;

  constexpr TypeStyle Sized(float newSize) const { return {newSize, font, paint, align}; }
  constexpr TypeStyle In(Paint newPaint) const { return {size, font, newPaint, align}; }
  constexpr TypeStyle Aligned(Align newAlign) const { return {size, font, paint, newAlign}; }
  constexpr TypeStyle Left() const { return Aligned(Align::Left); }
  constexpr TypeStyle Right() const { return Aligned(Align::Right); }
};

namespace type {

/// Nothing on a canvas is smaller.
inline constexpr float kSmallest = 30;

inline constexpr TypeStyle kHuge{200, kFontHeavy};
inline constexpr TypeStyle kTitle{80, kFontHeavy};
inline constexpr TypeStyle kHeading{56, kFontHeavy};
inline constexpr TypeStyle kValue{48, kFontHeavy};
inline constexpr TypeStyle kBody{44, kFontMedium};
inline constexpr TypeStyle kQuiet{44, kFontMedium, palette::kQuietText};
inline constexpr TypeStyle kCaption{34, kFontMedium, palette::kQuietText};

}  // namespace type

/// A label that wraps in its box, and shrinks down to `type::kSmallest` where that is not enough.
/// For a translated text, pass `GetText` of its key.
Label& AddLabel(Object& parent, Vec2 position, Vec2 size, std::string text,
                const TypeStyle& style = type::kBody);

/// With its thousands set apart by spaces that do not break: "1 340".
std::string GroupedNumber(std::int64_t number);

}  // namespace tavomi
