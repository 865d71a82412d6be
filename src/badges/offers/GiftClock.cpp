/*
 * Counts a lent badge's seconds down on a label and destroys its own object once they have run
 * out.
 */
#include "badges/offers/GiftClock.h"

#include "core/time/Stamps.h"
#include "widgets/Widgets.h"

namespace tavomi {

GiftClock::GiftClock(int seconds) : secondsLeft_(seconds) {
  constexpr Vec2 kSize{130, 46};
  AddBox(GetObject(), {}, kSize, palette::kPale, kFullyRound);
  Label& clock = AddLabel(GetObject(), {}, kSize, SecsToClockFormat(seconds),
                          type::kValue.Sized(type::kSmallest).In(palette::kOnAccent));
  Every("Tick", 1, 1, [this, &clock] {
    // From 2 it shows 1, then 0, and goes on the third tick.
    if (--secondsLeft_ < 0) return GetObject().Destroy();
    clock.text = SecsToClockFormat(secondsLeft_);
  });
}

}  // namespace tavomi
