/*
 * Sends out the time left once a second from a repeating call, which ends itself when the count
 * falls below 0.
 */
#include "store/shop/GiftCountdown.h"

#include "core/time/Stamps.h"

namespace tavomi {

void GiftCountdown::Start(int seconds) {
  curSecs_ = seconds;
  Ticked.Emit(SecsToClockFormat(seconds));
  Cancel(kTick);
  Every(kTick, 0, 1, [this] { Tick(); });
}

void GiftCountdown::Tick() {
  // Start(2) shows 2 and at once 1, then 0 a second later, and finishes 2 seconds after the start.
  if (--curSecs_ >= 0) return Ticked.Emit(SecsToClockFormat(curSecs_));
  Cancel(kTick);
  Finished.Emit();
}

}  // namespace tavomi
