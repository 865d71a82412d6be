#pragma once

#include <vector>

#include "board/tiles/TileRef.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// A magnet's hold on the spawner: while one stands, every letter falls into its column, ever faster.
class MagnetHold : public Actor {
 public:
  /// Makes a new tile spark, and, unless it is the magnet itself, slide over from another column.
  void Attract(touchController& tile);
  /// The seconds until the next letter. Each drop shortens them.
  float Interval();
  void Quicken();
  /// The magnet has left the board or lost its power.
  void Gone();

  TileRef MagnetOnGame;
  /// Negative until the first letter after the magnet.
  float MagnetInterval = -1;

 private:
  std::vector<Ref<Object>> magnetized_;
};

}  // namespace tavomi
