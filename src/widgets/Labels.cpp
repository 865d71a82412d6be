/*
 * Builds labels from a TypeStyle and sets the thousands apart in numbers.
 */
#include "widgets/Labels.h"

#include "widgets/Theme.h"

namespace tavomi {

Label& AddLabel(Object& parent, Vec2 position, Vec2 size, std::string text, const TypeStyle& style) {
  Label& label = parent.AddChild("Label", position, size).Add<Label>(std::move(text), style.size);
  label.style.font = style.font;
  Skin(label, style.paint);
  return label.Aligned(style.align).ShrinkTo(std::min(style.size, type::kSmallest));
}

std::string GroupedNumber(std::int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so the two-byte spaces do not shift a gap still to come, and stops at
  // the sign: -340 stays whole.
  for (int gap = static_cast<int>(text.size()) - 3; gap > firstDigit; gap -= 3) text.insert(gap, "\u00a0");
  return text;
}

}  // namespace tavomi
