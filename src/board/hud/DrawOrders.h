#pragma once

/// What is drawn over what in the match scene. The tiles are at 0.
namespace tavomi::order {

inline constexpr int kField = -10;
inline constexpr int kLessonDim = 2;
inline constexpr int kLessonTrap = 3;
inline constexpr int kHud = 10;
inline constexpr int kTypingRow = 11;
inline constexpr int kDraggedTile = 12;
inline constexpr int kFlash = 15;
inline constexpr int kPopups = 20;
inline constexpr int kHint = 30;
inline constexpr int kAdOffer = 40;

}  // namespace tavomi::order
