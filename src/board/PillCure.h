#pragma once

#include "engine/time/Routine.h"

namespace tavomi {

class gameConstructor;

/// The first-aid badge: turns every trap, and every tile that one has touched, back into a plain letter,
/// one after the other.
Routine PillbCo(gameConstructor& game);

}  // namespace tavomi
