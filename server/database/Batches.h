#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/base/Sql.h"

struct pg_conn;

namespace tavomi::server {

/// Changes in their place in the one order of every process.
struct Placed {
  std::int64_t place = 0;
  std::string text;
};

/// How changes travel between processes. Each batch is one transaction that takes the next place of the
/// counter `memory_order`, keeps the batch under that place in `memory_changes`, and notifies every process
/// of it in pieces headed "place index count|". The row of the counter stays locked until the commit, so
/// places go in the order of the commits, without a gap; and the record outlives a notification that a
/// process missed while its connection was down. A process that has been taken for dead gets no place: its
/// row in `server_processes` is locked for the batch, so that it is deleted either before or after.
class Batches {
 public:
  /// Statements that make the tables of the order, in a database that may hold them already.
  static const std::vector<const char*>& Tables();
  /// Starts the order at its first place, unless it is under way: after a crash of PostgreSQL, which
  /// empties its tables, it starts again.
  static void Start(Sql& sql);
  /// What this order is called, which is another one once it has started again after a crash.
  static std::string Epoch(Sql& sql);

  /// Places `text` in the order within the transaction of `sql` that is under way, for `process` or, where
  /// `process` is 0, for whoever tells of another's death. Gives the place; 0 when `process` has been taken
  /// for dead, or the order has been lost with a crash of PostgreSQL.
  static std::int64_t Place(Sql& sql, std::int64_t process, std::string_view text);

  /// `ticket` is the number of the request that waits for the change, which grows from one change to the
  /// next; 0 for none.
  void Queue(std::string change, std::int64_t ticket = 0) { queued_.push_back({std::move(change), ticket}); }
  /// Before anything queued: what another process is waiting for.
  void QueueFirst(std::string change) { queued_.push_front({std::move(change), 0}); }
  bool InFlight() const { return inFlight_; }
  /// The highest ticket of a change that has been sent, on this connection or an earlier one: whether it
  /// was kept is known only once it has come back.
  std::int64_t LastSent() const { return lastSent_; }

  /// Sends what is queued as one transaction on `connection`, unless one is under way already. False, with
  /// `error`, when it could not go.
  bool Send(pg_conn* connection, std::int64_t process, std::string& error);
  /// Reads the end of the transaction under way if it has come. False, with `error`, when it failed or
  /// found no place.
  bool Collect(pg_conn* connection, std::string& error);
  /// Takes a notification; gives its batch once the last piece has come, and sets `error` for one that is
  /// not a piece of a batch.
  std::optional<Placed> Take(std::string_view payload, std::string& error);

  /// Forgets what is queued and what has come in part, as the connection has gone.
  void Reset();

 private:
  struct Queued {
    std::string text;
    std::int64_t ticket;
  };
  std::deque<Queued> queued_;
  bool inFlight_ = false;
  std::int64_t lastSent_ = 0;
  /// The batch whose pieces are coming. Those of a transaction come together, since PostgreSQL lets one
  /// transaction that notifies commit at a time.
  Placed partial_;
  std::size_t pieces_ = 0;
};

}  // namespace tavomi::server
