#pragma once

#include "board/tiles/letterProperties.h"
#include "engine/time/Routine.h"

namespace tavomi {

class touchController;

/// Plays the tile's exit for that reason, settles the match's counts and returns it to the pool.
Routine KillSequence(touchController& tile, KillReason reason);

/// Takes a trap that has left the board, or has been cured, off the match's counts.
void ReleaseTrap(touchController& tile);

}  // namespace tavomi
