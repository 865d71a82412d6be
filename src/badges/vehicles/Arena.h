#pragma once

#include "board/hud/DrawOrders.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// The layers of what the badges put on the board.
namespace layer {
inline constexpr int kChomp = 12;
inline constexpr int kBasket = 15;
/// The solid bodies of the balls, which pass through the tiles.
inline constexpr int kBall = 16, kPinball = 17;
/// The trigger by which any projectile feels what it touches.
inline constexpr int kShot = 18;
inline constexpr int kWall = 19;
inline constexpr int kCatchZone = 20;
inline constexpr int kGoodBoy = 25;
}  // namespace layer

namespace order {
/// The vehicle, its flippers and its shots lie over the panels above and below the board.
inline constexpr int kVehicle = kDraggedTile + 1;
}  // namespace order

/// From the middle of the board to either wall: the edge of the screen.
inline constexpr float kArenaHalfWidth = 2.81f;

/// Says what meets what, and builds the unseen walls and ceiling from which balls bounce, and the catch
/// zone out of sight beyond them, in which every projectile and creature ends.
void BuildArena();

/// Keeps the touches on that part of a canvas from the tiles and the typed letters under it.
void ShieldBoardFrom(Object& control);

}  // namespace tavomi
