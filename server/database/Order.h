#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/base/Options.h"
#include "server/base/Request.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// One change to what the processes hold in memory: the rooms, presence and mailboxes, who may touch
/// them, and the connections' values for when they end. Every process applies every change, in one order.
struct Change {
  enum class Kind : char {
    /// `items` under one parent, written by `user` if the rights and limits allow all of them.
    Write = 'w',
    /// `items[0]` becomes its value if it is still `text` (JSON) and `user` may write it.
    Swap = 's',
    /// `items` are removed whoever asked for it: what a sweep has found abandoned.
    Remove = 'r',
    /// The rooms in `items` are watched.
    Watched = 't',
    /// The connection speaks for the game `text`; an earlier one of the same game ends.
    Hello = 'h',
    /// The connection is signed in as `user`, or signed out when it is empty.
    Account = 'a',
    /// `items[0]` is to be written as `user` when the connection ends.
    Keep = 'k',
    /// `items[0]` is not to be written after all.
    Cancel = 'c',
    /// The connection has ended, signed in as `user`.
    Disconnect = 'x',
    /// The process `session` has died, and with it all of its connections.
    Gone = 'g',
    /// `user`'s password has changed: every connection of that account is signed out. Or, where `text` is
    /// not empty, the token of that hash is revoked, and the connections under it are signed out.
    SignOut = 'o',
    /// The stored nodes `items` have been written with the values that they carry, or those below `text`
    /// when it is not empty.
    Stored = 'p',
    /// The process `session` is starting, and wants a copy of what the others hold in memory.
    Join = 'j',
    /// The copy for the process `session` is in the table of copies.
    Copied = 'y',
    /// `items[0]` is read as `user` by the process that asks, or its first child where `text` is "first",
    /// once it has applied every change that came before: those that another process has answered already.
    Read = 'q',
  };

  Kind kind = Kind::Write;
  /// The process that made the change, and its number for the request that waits for it; 0 for none.
  std::int64_t process = 0;
  std::int64_t ticket = 0;
  /// The connection, numbered within its process.
  std::int64_t session = 0;
  std::string user;
  std::string text;
  std::vector<std::pair<std::string, Json>> items;
  /// Where the change came in the order of every process; not sent, and 0 on a process on its own.
  std::int64_t place = 0;
};

/// The text of changes that travels between processes, and back.
std::string Encode(const Change& change);
/// Appends the changes of `text` to `changes`; false when it is not such a text.
bool Decode(std::string_view text, std::vector<Change>& changes);

/// Puts changes in the order in which every process applies them.
class Order {
 public:
  /// Applies a change to this process's memory, and gives the answer of the request that made it. It throws
  /// a `Refusal` when the change is refused, which every process does alike.
  using Apply = std::function<Json(const Change&)>;

  virtual ~Order() = default;

  /// This process's number among those that share the order.
  virtual std::int64_t Process() const = 0;
  /// Whether other processes take part.
  virtual bool Shared() const = 0;
  /// Applies `change` in its turn: at once where nobody else takes part, or else once the order has it. The
  /// outcome is the answer for the request that made it.
  virtual Outcome Publish(Change change) = 0;
  /// Tells every process, this one too, in the transaction of `sql` that is under way, which stored nodes
  /// were written and with which values. Gives the number that `Announced` awaits; it throws when the write
  /// cannot take its turn, and is then not to be made.
  virtual std::int64_t Announce(Sql& sql, const Change& stored) = 0;
  /// `answer`, once this process has applied the change of `Announce` in its turn, after the commit.
  virtual Outcome Announced(std::int64_t ticket, Json answer) = 0;
  /// As `Announced`, but the answer also waits until every other living process has applied the change, so
  /// that once it is given, none of them acts as before it.
  virtual Outcome AnnouncedEverywhere(std::int64_t ticket, Json answer) {
    return Announced(ticket, std::move(answer));
  }
  /// An empty answer, once this process and every other living one have applied every change that the
  /// order holds now: what an earlier request may have placed in it, whose answer was lost.
  virtual Outcome Settled() { return Json(); }
  /// Runs `read` in one transaction of `sql` that sees the stored writes up to one place in the order and
  /// none after, and gives that place: the writes after it are those that the order has yet to bring. 0 where
  /// nobody else takes part.
  virtual std::int64_t AtOnePlace(Sql& sql, const std::function<void()>& read) = 0;
  /// Runs about once a second; may apply changes of processes that have died.
  virtual void Sweep() = 0;
  /// Whether this process is the one that clears away for everybody.
  virtual bool Leads() const = 0;
};

/// The order of a process on its own: each change applies as it is published.
std::unique_ptr<Order> LocalOrder(Order::Apply apply);

/// What the order of several processes needs of the process around it.
struct OrderHost {
  Order::Apply apply;
  /// The memory as it is, for a process that joins, and the same taken back.
  std::function<std::string()> copy;
  std::function<void(std::string_view)> restore;
  /// Everything in memory is forgotten and every connection is ended, as this process may have missed
  /// changes.
  std::function<void()> reset;
  Workers& workers;
};

/// The order of the processes that share the PostgreSQL database of `storage`, through its notifications.
/// Returns once this process holds what the others do.
std::unique_ptr<Order> PostgresOrder(const Options& options, Sql& storage, OrderHost host);

}  // namespace tavomi::server
