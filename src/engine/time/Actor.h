#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/time/Routine.h"

namespace tavomi {

/// One started routine. An empty or ended one is harmless.
class RoutineRun {
 public:
  RoutineRun() = default;
  explicit RoutineRun(Ref<RunningRoutine> running) : running_(running) {}

  bool IsRunning() const;
  /// A step that is running now still goes on to its next wait.
  void Stop() const;

 private:
  Ref<RunningRoutine> running_;
};

/// Something that acts over time. Its delayed calls and routines end with it, so they may use `this`.
/// Every component is one; plain classes derive from it or hold one.
class Actor : public Tracked {
 public:
  /// Calls once, after `seconds` of game time. Several calls may be pending under one name.
  void After(std::string_view name, float seconds, std::function<void()> call);
  void After(float seconds, std::function<void()> call) { After({}, seconds, std::move(call)); }
  /// Calls after `first` seconds of game time and then every `period`, until cancelled.
  void Every(std::string_view name, float first, float period, std::function<void()> call);
  /// A single call is no longer pending while it runs; a repeating one is pending until cancelled.
  bool IsPending(std::string_view name) const;
  void Cancel(std::string_view name);
  void CancelCalls();

  /// Runs the routine up to its first wait before returning.
  RoutineRun Run(Routine routine);
  void StopRoutines();
};

}  // namespace tavomi
