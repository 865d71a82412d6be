#include "platform/online/remote/OnlineServices.h"

#include "engine/base/Log.h"
#include "platform/online/remote/RemoteAccounts.h"
#include "platform/online/remote/RemoteDatabase.h"
#include "platform/online/remote/RemoteGameServices.h"

namespace tavomi {

struct OnlineServices::Clients {
  Clients(MainQueue& queue, const std::optional<ServerAddress>& address, const std::filesystem::path& dataDir,
          Connection::Clock clock)
      : credentials(dataDir, address ? address->host : ""),
        connection(queue, address, std::move(clock)),
        gameServices(connection, credentials, address.has_value()) {}

  Credentials credentials;
  Connection connection;
  // On a new connection they speak in this order, and the database needs the account to be known.
  RemoteAccounts accounts{connection, credentials};
  RemoteGameServices gameServices;
  RemoteDatabase database{connection};
};

OnlineServices::OnlineServices(MainQueue& queue, const std::string& serverUrl,
                               const std::filesystem::path& dataDir, Connection::Clock clock) {
  const auto address = ServerAddress::Parse(serverUrl);
  if (!address && !serverUrl.empty())
    log::Error("The server's address must be http(s)://HOST:PORT; playing offline");
  clients_ = std::make_unique<Clients>(queue, address, dataDir, std::move(clock));
  hasServer_ = address.has_value();
}

OnlineServices::~OnlineServices() = default;

Database& OnlineServices::GetDatabase() { return clients_->database; }
Accounts& OnlineServices::GetAccounts() { return clients_->accounts; }
GameServices& OnlineServices::GetGameServices() { return clients_->gameServices; }

void OnlineServices::CatchUp() { clients_->connection.CatchUp(); }
bool OnlineServices::AwaitsAnswer() const { return clients_->connection.AwaitsAnswer(); }

}  // namespace tavomi
