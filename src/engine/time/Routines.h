#pragma once

#include <memory>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/time/Routine.h"

namespace tavomi {

struct RunningRoutine : Tracked {
  RunningRoutine(Lifetime owner, Routine routine) : owner(owner), routine(std::move(routine)) {}
  bool Over() const { return !Alive() || !owner.Alive(); }

  Lifetime owner;
  Routine routine;
  /// The innermost routine, which the next step resumes.
  std::coroutine_handle<> resumeAt;
  Wait wait;
};

/// The engine's list of running routines. The game uses it through `Actor`.
class Routines {
 public:
  Ref<RunningRoutine> Start(Lifetime owner, Routine routine);
  void Stop(Lifetime owner);

  /// Runs the next step of each routine whose wait is over, in the order in which they were started.
  void Resume(bool atFrameEnd);
  /// Frees the routines that are over. None may be in the middle of a step.
  void Sweep();

 private:
  std::vector<std::unique_ptr<RunningRoutine>> running_;
};

}  // namespace tavomi
