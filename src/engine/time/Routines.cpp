/*
 * Drives coroutines in steps, one RunningRoutine for each chain of routines that await each other.
 * A Wait stores itself and the innermost handle there, and Resume continues that handle once the
 * frame and the moment have come. Stopping only marks a run as over; Sweep destroys it later,
 * outside any step.
 */
#include "engine/time/Routines.h"

namespace tavomi {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle ended) noexcept {
  const promise_type& promise = ended.promise();
  // A finished inner routine hands control straight to the one that awaited it, unless the run was
  // stopped during this step.
  if (promise.caller && !promise.running->Over()) return promise.caller;
  promise.running->Expire();
  return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) {
  // The inner routine must know the run before it starts, because its first Wait writes there.
  handle_.promise().running = caller.promise().running;
  handle_.promise().caller = caller;
  return handle_;
}

void Wait::await_suspend(Routine::Handle routine) const {
  RunningRoutine& running = *routine.promise().running;
  running.resumeAt = routine;
  running.wait = *this;
}

Wait Seconds(float seconds) { return {.frame = Time::FrameCount() + 1, .moment = Time::Now() + seconds}; }

Wait RealSeconds(float seconds) {
  return {.frame = Time::FrameCount() + 1, .moment = Time::Now(Clock::Real) + seconds, .clock = Clock::Real};
}

Wait Frames(int count) { return {.frame = Time::FrameCount() + count}; }
Wait NextFrame() { return Frames(1); }
Wait EndOfFrame() { return {.atFrameEnd = true}; }

Ref<RunningRoutine> Routines::Start(Lifetime owner, Routine routine) {
  if (!owner.Alive()) return {};
  RunningRoutine& running =
      *running_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  // This must come before the first resume for the same reason.
  running.routine.handle_.promise().running = &running;
  running.routine.handle_.resume();
  return running;
}

void Routines::Stop(Lifetime owner) {
  for (const auto& running : running_) {
    if (running->owner == owner) running->Expire();
  }
}

void Routines::Resume(bool atFrameEnd) {
  // By index: a step may start more routines.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    // The reference survives growth of the list, since each run is allocated on its own.
    const RunningRoutine& running = *running_[i];
    const Wait& wait = running.wait;
    if (running.Over() || wait.atFrameEnd != atFrameEnd) continue;
    if (Time::FrameCount() >= wait.frame && Time::Reached(wait.moment, wait.clock)) running.resumeAt.resume();
  }
}

void Routines::Sweep() {
  std::erase_if(running_, [](const auto& running) { return running->Over(); });
}

}  // namespace tavomi
