/*
 * Holds calls until their game time comes. An entry without a living owner counts as over, and
 * RunDue erases it at its end.
 */
#include "engine/time/Timers.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace tavomi {

void Timers::Add(Call call) { calls_.push_back(std::make_unique<Call>(std::move(call))); }

// A call that is over only loses its owner here; it may be running, so it is freed later.
void Timers::Cancel(Lifetime owner, std::optional<std::string_view> name) {
  for (const auto& call : calls_) {
    if (call->owner == owner && (!name || call->name == *name)) call->owner = {};
  }
}

bool Timers::IsPending(Lifetime owner, std::string_view name) const {
  return owner.Alive() && std::ranges::any_of(calls_, [&](const auto& call) {
           return call->owner == owner && call->name == name;
         });
}

void Timers::RunDue() {
  // Collected before running, since a call may add others; the pointers outlast growth of the
  // list.
  std::vector<Call*> due;
  for (const auto& call : calls_) {
    if (Time::Reached(call->due, Clock::Game)) due.push_back(call.get());
  }
  std::ranges::stable_sort(due, {}, &Call::due);

  for (Call* call : due) {
    // An earlier call in this pass may have cancelled this one.
    if (!call->owner.Alive()) continue;
    if (call->period) {
      // Counts from the due time, not from now, so lateness does not add up.
      call->due += *call->period;
    } else {
      call->owner = {};
    }
    call->run();
  }
  std::erase_if(calls_, [](const auto& call) { return !call->owner.Alive(); });
}

}  // namespace tavomi
