#pragma once

#include "engine/draw/Particles.h"

namespace tavomi {

// Scraps in the accent colours, in canvas units and on real time. They wait for `Play`; change the
// emitter's `style` for another amount or direction.

/// A burst that is thrown up from one point and flutters down.
Particles& AddConfetti(Object& parent, Vec2 position, int count = 70);

/// A shower from the top edge of the parent, for that many seconds, or with 0 until `Stop`.
Particles& AddConfettiRain(Object& parent, float seconds = 2);

}  // namespace tavomi
