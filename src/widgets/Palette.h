#pragma once

#include "engine/base/Color.h"

namespace tavomi {

/// A colour for each theme. A plain `Color` converts to the paint that is the same in both.
struct Paint {
  constexpr Paint(Color both = kWhite) : dark(both), light(both) {}
  constexpr Paint(Color dark, Color light) : dark(dark), light(light) {}

  Color dark, light;

  /// Its colour in the present theme.
  Color Now() const;
  /// Dark or pale, whichever reads better on it.
  Paint Ink() const;
  /// For the lip of a slab of this paint.
  Paint Lip() const;
  constexpr Paint WithAlpha(float alpha) const { return {dark.WithAlpha(alpha), light.WithAlpha(alpha)}; }

  friend constexpr bool operator==(const Paint&, const Paint&) = default;
};

namespace palette {

// Surfaces, from the back to the front. A well is sunk into a panel: a field, a track, a row.
inline constexpr Paint kBackground{Color::Hex(0x1b1e25), Color::Hex(0xefeae0)};
inline constexpr Paint kPanel{Color::Hex(0x272b35), Color::Hex(0xffffff)};
inline constexpr Paint kWell{Color::Hex(0x20242c), Color::Hex(0xf3efe7)};
inline constexpr Paint kRaised{Color::Hex(0x353b49), Color::Hex(0xdcd6c9)};

// Accents are the same in both themes, and carry `kOnAccent`. Green is a screen's one main action.
inline constexpr Color kGreen = Color::Hex(0x58d68d);
inline constexpr Color kAmber = Color::Hex(0xf8a86a);
inline constexpr Color kBlue = Color::Hex(0x6fa8f0);
inline constexpr Color kViolet = Color::Hex(0xa98bf0);
inline constexpr Color kRed = Color::Hex(0xe54c58);
inline constexpr Color kGold = Color::Hex(0xf6c445);
inline constexpr Color kPale = Color::Hex(0xf4f1ea);
inline constexpr Color kOnAccent = Color::Hex(0x22262e);

// For words and icons on the background, a panel or a well, where an accent itself would be too faint.
inline constexpr Paint kText{kPale, kOnAccent};
inline constexpr Paint kQuietText{Color::Hex(0x9aa3b5), Color::Hex(0x5d6575)};
inline constexpr Paint kGreenText{kGreen, Color::Hex(0x13753f)};
inline constexpr Paint kAmberText{kAmber, Color::Hex(0xa64d08)};
inline constexpr Paint kBlueText{kBlue, Color::Hex(0x2563b8)};
inline constexpr Paint kVioletText{kViolet, Color::Hex(0x6b46c8)};
inline constexpr Paint kRedText{Color::Hex(0xf4737d), Color::Hex(0xbf2634)};
inline constexpr Paint kGoldText{kGold, Color::Hex(0x856000)};

}  // namespace palette

/// From 1 for equal colours to 21 for black on white. Text wants at least 4.5.
float Contrast(Color a, Color b);

}  // namespace tavomi
