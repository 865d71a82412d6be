/*
 * Picks a paint's colour for the present theme, and derives readable ink and darker lips from it,
 * working out the dark and the light colour separately.
 */
#include "widgets/Palette.h"

#include <algorithm>
#include <cmath>

#include "widgets/Theme.h"

namespace tavomi {
namespace {

constexpr float kLipShade = 0.7f;
/// Under a pale face, the full shade would look like dirt.
constexpr float kPaleLipShade = 0.8f;

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float Luminance(Color color) {
  return 0.2126f * Linear(color.r) + 0.7152f * Linear(color.g) + 0.0722f * Linear(color.b);
}

Color InkOn(Color color) {
  using palette::kOnAccent, palette::kPale;
  return Contrast(color, kOnAccent) > Contrast(color, kPale) ? kOnAccent : kPale;
}

Color LipUnder(Color color) {
  // The lowest channel decides: the light kRaised has 0xc9, about 0.79, and is shaded by 0.8,
  // while gold has 0x45, about 0.27, and is shaded by 0.7.
  const bool pale = std::min({color.r, color.g, color.b}) > 0.75f;
  return color.Shaded(pale ? kPaleLipShade : kLipShade);
}

}  // namespace

Color Paint::Now() const { return Theme::IsLight() ? light : dark; }

Paint Paint::Ink() const { return {InkOn(dark), InkOn(light)}; }

Paint Paint::Lip() const { return {LipUnder(dark), LipUnder(light)}; }

float Contrast(Color a, Color b) {
  // The 0.05 keeps black from dividing by zero: white over black gives 1.05 / 0.05 = 21.
  const float ratio = (Luminance(a) + 0.05f) / (Luminance(b) + 0.05f);
  return std::max(ratio, 1 / ratio);
}

}  // namespace tavomi
