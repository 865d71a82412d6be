#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/online/Accounts.h"
#include "platform/online/Database.h"
#include "platform/online/GameServices.h"
#include "platform/online/remote/Connection.h"

namespace tavomi {

class MainQueue;

/// The three clients of tavomi-server, over one connection that mends itself.
class OnlineServices {
 public:
  /// `serverUrl` is "http(s)://HOST:PORT"; with none the services are never reachable. Credentials are
  /// kept in `dataDir`. `queue` must outlast this object. `clock` is what the waits between attempts to
  /// connect may follow when a tool runs faster than the machine (`Connection`).
  OnlineServices(MainQueue& queue, const std::string& serverUrl, const std::filesystem::path& dataDir,
                 Connection::Clock clock = {});
  ~OnlineServices();

  Database& GetDatabase();
  Accounts& GetAccounts();
  GameServices& GetGameServices();

  /// For tools that run faster than the clock: blocks briefly, until everything that the server has sent
  /// and the answers to all requests so far are in the queue.
  void CatchUp();
  /// Whether an answer is on its way that `CatchUp` would wait for.
  bool AwaitsAnswer() const;
  /// Whether this run has a server to reach, now or later.
  bool HasServer() const { return hasServer_; }

 private:
  struct Clients;
  std::unique_ptr<Clients> clients_;
  bool hasServer_ = false;
};

}  // namespace tavomi
