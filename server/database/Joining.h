#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "server/database/Order.h"

namespace tavomi::server {

/// How a process comes to hold what the others do. It asks the earliest living process for a copy with a
/// change `Join` in the order; that one makes the copy when it applies the request, puts it in
/// `memory_copies`, and says so with a change `Copied`. The process that joins takes the copy, and then
/// the changes that came after its request, in their order. Nothing of this holds up its thread: the
/// changes come as they come, and a source that does not answer in time is taken for dead, and the next
/// one asked.
class Joining {
 public:
  enum class Step {
    /// Before the request: the copy holds it already.
    Before,
    /// After the request: to be applied after the copy.
    Held,
    /// The copy is ready in `memory_copies`.
    Copied,
  };

  Joining(std::int64_t process, std::int64_t source);

  std::int64_t Source() const { return source_; }
  /// The request, to be sent before anything else.
  std::string Request() const;
  /// Whether the request has come back, so that what follows is in the order that the copy continues.
  bool Asked() const { return asked_; }
  bool Overdue() const { return std::chrono::steady_clock::now() > until_; }
  /// Sorts a change that comes while joining.
  Step Take(Change& change);
  /// The changes held, to be applied after the copy.
  std::vector<Change> TakeHeld() { return std::move(held_); }

  /// So many sources are asked, one after the other, before a process gives up.
  static constexpr int kTries = 5;

 private:
  std::int64_t process_;
  std::int64_t source_;
  bool asked_ = false;
  std::chrono::steady_clock::time_point until_;
  std::vector<Change> held_;
};

}  // namespace tavomi::server
