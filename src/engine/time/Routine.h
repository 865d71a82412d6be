#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/time/Time.h"

namespace tavomi {

struct RunningRoutine;

/// A sequence that waits in the middle, written as a coroutine. It does nothing until it is handed
/// to `Actor::Run` or awaited by another routine, which then goes on when it has ended.
///
/// Take parameters by value, never write one as a capturing lambda (the captures would be gone after
/// the first wait), and test handles again after each wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle ended) noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend class Routines;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// What a routine can `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
  std::int64_t frame = 0;
  double moment = 0;
  Clock clock = Clock::Game;
  bool atFrameEnd = false;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

/// Each of these waits for at least one frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Frames(int count);
Wait NextFrame();

/// Waits until everything else of this frame has run.
Wait EndOfFrame();

}  // namespace tavomi
