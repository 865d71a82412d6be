#pragma once

#include "engine/base/Signal.h"
#include "engine/draw/Graphic.h"
#include "widgets/Palette.h"

namespace tavomi {

/// The values of the preference "themeMode".
enum class ThemeMode { Dark = 0, Light = 1 };

/// The player's choice of colours. What was painted with `Skin`, as all widgets are, follows it by itself.
namespace Theme {

ThemeMode Mode();
inline bool IsLight() { return Mode() == ThemeMode::Light; }
/// Stores the choice and repaints everything. A graphic keeps the alpha that it has been faded to.
void Set(ThemeMode mode);

/// For what a paint cannot express, such as a picture for each theme.
Signal<>& Changed();

}  // namespace Theme

/// Gives the graphic that paint, now and after every change of theme, until it is given another.
void Skin(Graphic& graphic, Paint paint);

}  // namespace tavomi
