#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

class Image;
class TileFace;
struct TavomiTile;

/// One drawn cell of the opponent's board. A trap shows what it is, and not its letter.
class OpTileScript final : public Component {
 public:
  OpTileScript();

  /// An empty cell is hidden.
  void GetTileData(const TavomiTile& cell);

 private:
  TileFace& face_;
  Image& mark_;
};

}  // namespace tavomi
