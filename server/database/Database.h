#pragma once

#include "server/base/Options.h"
#include "server/base/RateLimiter.h"
#include "server/database/Listeners.h"
#include "server/database/Order.h"

namespace tavomi::server {

/// What the database needs of the connections of its own process.
struct Connections {
  /// The connection of this process with the number; null when it has ended.
  std::function<Session*(std::int64_t id)> find;
  /// Ends a connection, which then no longer writes its on-disconnect values.
  std::function<void(Session&)> expel;
  /// Signs out every connection of the account here, or only those under the token of `tokenHash` when that
  /// is not empty.
  std::function<void(const std::string& account, const std::string& tokenHash)> signOut;
  /// Ends every connection, as this process has lost what it held.
  std::function<void()> expelAll;
};

/// The "db." operations: reads, writes, listeners and on-disconnect values, and the giving of user numbers.
///
/// What lives in memory (rooms, presence, mailboxes, and what the connections leave behind) changes only
/// through the `Order`, which every process that shares the storage applies alike.
class Database {
 public:
  Database(Routes& routes, Sql& sql, const Options& options, Workers& workers, Connections connections);

  /// The connection speaks for the running game `instance`. Its earlier connection, on whichever process,
  /// ends first, and its on-disconnect values are written before anything that this one writes.
  Outcome Hello(const Session& session, const std::string& instance);
  /// The account signed in on the connection has changed.
  void AccountChanged(const Session& session);
  /// Drops the session's listeners and writes the on-disconnect values that the account signed in on it
  /// asked for.
  void Disconnect(const Session& session);
  /// In the transaction under way, which revokes the tokens: the account is to be signed out on every
  /// process, every connection of it, or only those that resumed or signed in under the token of `tokenHash`
  /// when that is not empty. Gives what `SignedOut` awaits. So the sign-out is made with the revocation, or
  /// neither is.
  std::int64_t AnnounceSignOut(const std::string& account, const std::string& tokenHash = "");
  /// Once that transaction has been committed: the outcome comes once every process has signed them out.
  Outcome SignedOut(std::int64_t ticket, const std::string& account, const std::string& tokenHash = "");
  /// Once every process has applied whatever was announced until now: for a sign-out whose tokens were
  /// revoked already, by a request whose answer may have been lost.
  Outcome Settled();
  /// Removes abandoned rooms, with their listings and invitations.
  void Sweep();
  /// The events that listeners have been sent so far.
  std::int64_t EventsTold() const { return listeners_.Told(); }

 private:
  struct Write {
    Location location;
    const Json& value;
  };
  struct DisconnectValue {
    std::string user;
    Json value;
  };
  /// A connection, on any process, as far as the memory knows it.
  struct Connection {
    std::string instance;
    std::string account;
    std::map<std::string, DisconnectValue> values;
  };
  using ConnectionKey = std::pair<std::int64_t, std::int64_t>;

  Outcome Get(const Request& request);
  Outcome First(const Request& request);
  Outcome Set(const Request& request);
  Outcome Update(const Request& request);
  Outcome Swap(const Request& request);
  void Listen(const Request& request);
  void Unlisten(const Request& request);
  Outcome SetOnDisconnect(const Request& request);
  Outcome CancelOnDisconnect(const Request& request);

  /// Makes the writes, which are to children of one node, if the session may make them all.
  Outcome Submit(const Session& session, std::span<const Write> writes);
  Outcome SwapStored(const Session& session, const Location& location, const Json& expected,
                     const Json& value);
  /// Writes to stored nodes, in one transaction, and tells every process.
  Outcome Store(const std::string& user, std::span<const Write> writes);
  /// The nodes written, and the number of their announcement.
  struct Written {
    std::vector<const Location*> locations;
    std::int64_t ticket = 0;
  };
  Written StoreInTransaction(const std::string& user, std::span<const Write> writes);
  /// `answer` once the listeners of this process have heard of what was written: at once on its own, and
  /// otherwise in its turn among the changes of every process, as every other process tells its own.
  Outcome Told(const Written& written, Json answer);
  Outcome GiveUserNumber(const Location& id, Json answer);

  Json Apply(const Change& change);
  /// Checks that `user` may make all the writes, and makes them.
  void ApplyChecked(const std::string& user, std::span<const Write> writes);
  /// Makes the writes to nodes in memory, and tells of them.
  void ApplyInMemory(const std::string& user, std::span<const Write> writes);
  bool ApplyOne(const std::string& user, const Write& write);
  Json ApplySwap(const Change& change, const Write& write);
  Json Read(const Location& location, const std::string& user, bool first) const;
  /// A read of what lives in memory, in its turn among the changes of every process.
  Outcome ReadInTurn(const Request& request, const Location& location, bool first);
  void ApplyKeep(const ConnectionKey& key, const std::string& user, const Write& write);
  /// Writes what the connection left behind while signed in as `account`, and forgets it.
  void End(const ConnectionKey& key, const std::string& account);
  void ApplyHello(const Change& change);
  void ApplyGone(std::int64_t process);

  /// Publishes a change that no request waits for.
  void Tell(Change change);
  Change Made(Change::Kind kind, const Session& session) const;
  std::string CopyMemory() const;
  void RestoreMemory(std::string_view copy);
  void Forget();
  /// This process's number in the order.
  std::int64_t ThisProcess() const;

  Sql& sql_;
  std::chrono::seconds abandonAfter_;
  RateLimiter suggestions_;
  Connections connections_;
  Tree tree_{sql_};
  Access access_{tree_};
  Listeners listeners_{tree_, access_};
  std::map<ConnectionKey, Connection> known_;
  std::unordered_map<std::string, ConnectionKey> byInstance_;
  std::unique_ptr<Order> order_;
};

}  // namespace tavomi::server
