#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class gameConstructor;

/// Without badges there is no loadout, and so no countdown that would notice an opponent who never gets
/// ready. This tells the player what the empty board is waiting for, and gives up after a while.
class OpponentWait final : public Component {
 public:
  explicit OpponentWait(gameConstructor& game);
};

}  // namespace tavomi
