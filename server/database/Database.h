#pragma once

#include "server/base/Options.h"
#include "server/base/RateLimiter.h"
#include "server/database/Listeners.h"

namespace tavomi::server {

/// The "db." operations: reads, writes, listeners and on-disconnect values, and the giving of user numbers.
class Database {
 public:
  Database(Routes& routes, Sql& sql, const Options& options);

  /// Drops the session's listeners and writes the on-disconnect values that the account signed in on it
  /// asked for.
  void Disconnect(const Session& session);
  /// Removes abandoned rooms, with their listings and invitations.
  void Sweep();

 private:
  struct Write {
    Location location;
    const Json& value;
  };
  struct DisconnectValue {
    std::string user;
    Json value;
  };

  Json Get(const Request& request);
  Json First(const Request& request);
  void Set(const Request& request);
  void Update(const Request& request);
  Json Swap(const Request& request);
  void Listen(const Request& request);
  void Unlisten(const Request& request);
  void SetOnDisconnect(const Request& request);
  void CancelOnDisconnect(const Request& request);

  /// Makes the writes, which are to children of one node, if the session may make them all.
  void Submit(const Session& session, std::span<const Write> writes);
  void Apply(const std::string& user, std::span<const Write> writes);
  bool ApplyOne(const std::string& user, const Write& write);
  void GiveUserNumber(const Location& id);

  Sql& sql_;
  std::chrono::seconds abandonAfter_;
  RateLimiter suggestions_;
  Tree tree_{sql_};
  Access access_{tree_};
  Listeners listeners_{tree_, access_};
  std::unordered_map<const Session*, std::map<std::string, DisconnectValue>> onDisconnect_;
};

}  // namespace tavomi::server
