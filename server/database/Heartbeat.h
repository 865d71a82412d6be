#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "server/base/Options.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// The rows of `server_processes`: each process beats about once a second, with the place in the order
/// that it has applied. A process is dead when its heartbeat is `--silence-seconds`/2 old, or when its
/// connection for the order has been gone for longer than `AwayMilliseconds`: the others see that from a
/// heartbeat older than that and a second more, the time between two beats, and with the connection ended
/// too; the process itself, back sooner than they saw it, from its own clock. That connection ends at once
/// when the process is killed, but also when PostgreSQL restarts, after which the process soon connects
/// again; and as no process could beat while PostgreSQL was away, a heartbeat counts from its return at the
/// earliest.
class Heartbeat {
 public:
  explicit Heartbeat(const Options& options);

  static const std::vector<const char*>& Tables();

  /// Makes a new process known, at the place in the order where it stands now, and gives its number.
  static std::int64_t Enter(Sql& sql);
  /// Beats for `process`, which has applied the order up to `place`. False when the others have taken it
  /// for dead.
  static bool Beat(Sql& sql, std::int64_t process, std::int64_t place);
  /// Takes the processes that have stopped beating for dead, and calls `tell` for each in the transaction
  /// that does, so that no process can stop in between and leave their connections' values unwritten.
  std::vector<std::int64_t> TakeDead(Sql& sql, const std::function<void(std::int64_t)>& tell) const;
  /// Takes `process` for dead at once, unless that has been done already.
  static void TakeForDead(Sql& sql, std::int64_t process, const std::function<void(std::int64_t)>& tell);
  /// The earliest process before `process` that lives, whose copy of memory a process that joins takes;
  /// 0 when there is none.
  std::int64_t Earliest(Sql& sql, std::int64_t process) const;
  /// Whether `process` is the earliest of all, which clears away for everybody.
  static bool Leads(Sql& sql, std::int64_t process);
  /// The statements that drop the record of the order below what every process has applied, and the
  /// copies that nobody will take.
  static const char* Pruning();

  /// How long a process may be cut off from PostgreSQL and still live: 2 seconds, or a quarter of
  /// `--silence-seconds` when that is more.
  std::int64_t AwayMilliseconds() const { return orphanAfterSeconds_ * std::int64_t{1000}; }

 private:
  int deadAfterSeconds_;
  int orphanAfterSeconds_;
};

}  // namespace tavomi::server
