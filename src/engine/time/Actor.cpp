/*
 * Connects actors to the engine's global lists of timers and routines. Every entry is filed under
 * the actor's Life(), by which it is later found, cancelled or dropped.
 */
#include "engine/time/Actor.h"

#include "engine/base/Global.h"
#include "engine/time/Routines.h"
#include "engine/time/Timers.h"

namespace tavomi {

// The handle is empty when Start refused an owner that was no longer alive.
bool RoutineRun::IsRunning() const { return running_ && !running_->Over(); }

void RoutineRun::Stop() const {
  if (running_) running_->Expire();
}

void Actor::After(std::string_view name, float seconds, std::function<void()> call) {
  // Without a period, Timers runs the call once and then lets it go.
  Global<Timers>().Add({Life(), std::string(name), Time::Now() + seconds, std::nullopt, std::move(call)});
}

void Actor::Every(std::string_view name, float first, float period, std::function<void()> call) {
  Global<Timers>().Add({Life(), std::string(name), Time::Now() + first, period, std::move(call)});
}

bool Actor::IsPending(std::string_view name) const { return Global<Timers>().IsPending(Life(), name); }
void Actor::Cancel(std::string_view name) { Global<Timers>().Cancel(Life(), name); }
void Actor::CancelCalls() { Global<Timers>().Cancel(Life(), std::nullopt); }

RoutineRun Actor::Run(Routine routine) {
  return RoutineRun(Global<Routines>().Start(Life(), std::move(routine)));
}

void Actor::StopRoutines() { Global<Routines>().Stop(Life()); }

}  // namespace tavomi
