#pragma once

namespace tavomi {

class Object;

/// Gives every label on a canvas, hidden ones too, the Cyrillic pair of fonts or the Latin pair.
/// Labels in the world are the letters on tiles, which look the same in every language.
void ChangeAllAssetsFonts(bool toCyrillic);
/// The same for the labels under one object, such as a panel that is made in the middle of a scene.
void ChangeFonts(Object& root, bool toCyrillic);

}  // namespace tavomi
