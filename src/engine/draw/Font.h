#pragma once

#include <string_view>

namespace tavomi {

/// A weight of the game's type, which has Latin and Cyrillic letters.
struct Font {
  enum class Weight { Regular, Medium, Bold, Heavy };

  Weight weight = Weight::Medium;
  /// Tells apart fonts that look alike but are swapped separately.
  std::string_view name;

  /// What the tag <b> makes of it.
  constexpr Font Bolder() const { return {weight < Weight::Bold ? Weight::Bold : Weight::Heavy, name}; }
  /// Whether it can draw that character; it shows a box for any other.
  bool Has(char32_t character) const;

  friend constexpr bool operator==(const Font&, const Font&) = default;
};

inline constexpr Font kFontRegular{Font::Weight::Regular};
inline constexpr Font kFontMedium{Font::Weight::Medium};
inline constexpr Font kFontBold{Font::Weight::Bold};
inline constexpr Font kFontHeavy{Font::Weight::Heavy};

}  // namespace tavomi
