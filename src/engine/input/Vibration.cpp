/*
 * Passes the length on to whoever listens to the global signal.
 */
#include "engine/input/Vibration.h"

#include "engine/base/Global.h"

namespace tavomi {

void Vibrate(float seconds) { Global<Vibration>().Requested.Emit(seconds); }

}  // namespace tavomi
