#pragma once

#include <functional>
#include <string>

#include "engine/scene/Object.h"
#include "widgets/Palette.h"

namespace tavomi {

namespace order {

inline constexpr int kDailyPanel = 60;
inline constexpr int kPrivacyPanel = 900;
/// What an outside service shows lies over all of the game.
inline constexpr int kServiceSheet = 1000;

}  // namespace order

/// Fills the parent with a paint, and stops touches.
Object& AddBackdrop(Object& parent, Paint paint);

/// Underlined words that can be tapped.
Object& AddLink(Object& parent, std::string name, Vec2 position, float width, const std::string& text,
                std::function<void()> action);

/// The canvas for what an outside service shows. It outlasts scene loads, and takes the back key for as long
/// as it exists.
Object& CreateServiceCanvas(std::string name, std::function<void(Object& canvas)> onBack);

}  // namespace tavomi
