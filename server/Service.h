#pragma once

#include <memory>

#include "server/base/Options.h"
#include "server/base/Session.h"

namespace tavomi::server {

/// All that the server does, apart from its sockets: it takes messages and page requests, and answers
/// them. Everything runs on the one I/O thread.
class Service {
 public:
  /// `options` and `workers` must outlast the service.
  Service(const Options& options, Workers& workers);
  ~Service();

  /// The service keeps `peer` until `Disconnect`.
  std::shared_ptr<Session> Connect(std::shared_ptr<Peer> peer, std::string address);
  void Receive(const std::shared_ptr<Session>& session, std::string_view message);
  /// Calling it again is harmless.
  void Disconnect(Session& session);

  void ServePage(const PageRequest& request, const std::function<void(Page)>& respond);

  /// Clears away what has expired or been abandoned. Call it about once a second.
  void Sweep();

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace tavomi::server
