#pragma once

#include <deque>

#include "core/TrapType.h"
#include "engine/scene/Component.h"

namespace tavomi {

class gameConstructor;

/// The traps that an opponent or bad luck has sent, and that wait their turn to fall. A shield, a saver or
/// the end of the match discards them all.
class TrapQueue final : public Component {
 public:
  /// The match's queue, which is made at its first use.
  static TrapQueue& Of(gameConstructor& game);
  explicit TrapQueue(gameConstructor& game) : game_(game) {}

  void MpSpawnTrap(TrapKind kind);
  /// Ahead of those that wait, and without a tail. When it cannot fall, it joins them.
  void DropNow(TrapKind kind);

 private:
  Routine LoopMpTraps();
  float NextWait() const;
  void DropFirst();

  gameConstructor& game_;
  std::deque<TrapKind> waiting_;
  RoutineRun drain_;
};

}  // namespace tavomi
