#pragma once

#include "engine/base/Lifetime.h"

namespace tavomi {

class touchController;

/// A handle to one use of a tile: it reads as empty once the tile has gone back to the pool.
class TileRef : public Ref<touchController> {
 public:
  TileRef() = default;
  TileRef(touchController& tile);

  bool Is(const touchController& tile) const { return Get() == &tile; }
};

}  // namespace tavomi
