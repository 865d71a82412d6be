#pragma once

#include <string>

#include "engine/draw/Shapes.h"
#include "engine/text/Label.h"
#include "widgets/Palette.h"

namespace tavomi {

inline constexpr float kPanelRadius = 48;
inline constexpr float kSlabRadius = 32;

/// Begins a scene: gives the main camera the theme's background, and returns a canvas of 1080 x 1920.
Object& CreateScreen(std::string name = "Canvas");

/// A flat shape that lets touches through: a well, a chip, a stripe, or with `kFullyRound` a disc.
RoundedRect& AddBox(Object& parent, Vec2 position, Vec2 size, Paint paint = palette::kWell,
                    Corners corners = kSlabRadius);

/// A flat card to put things on. Touches stop at it. Its own graphic is a `RoundedRect`.
Object& AddPanel(Object& parent, std::string name, Vec2 position, Vec2 size, Paint paint = palette::kPanel,
                 Corners corners = kPanelRadius);

inline constexpr float kTitlePillHeight = 124;

/// A title on a pill that sits astride the panel's top edge.
Label& AddTitlePill(Object& panel, std::string text, Paint paint = palette::kAmber, float width = 560,
                    float height = kTitlePillHeight);

/// A hairline between rows.
RoundedRect& AddDivider(Object& parent, Vec2 position, float width);

/// Makes the object's rectangle catch touches, although nothing of it is seen.
void BlockTouches(Object& object);
/// An unseen sheet over the whole parent that keeps touches from what lies under it, while it is active.
Object& AddBlocker(Object& parent, std::string name = "Blocker");

}  // namespace tavomi
