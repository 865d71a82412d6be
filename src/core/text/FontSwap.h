#pragma once

namespace tavomi {

/// Gives every label on a canvas, hidden ones too, the Cyrillic pair of fonts or the Latin pair.
/// Labels in the world are the letters on tiles, which look the same in every language.
void ChangeAllAssetsFonts(bool toCyrillic);

}  // namespace tavomi
