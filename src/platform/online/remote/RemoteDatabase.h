#pragma once

#include "platform/online/Database.h"
#include "platform/online/remote/Connection.h"
#include "platform/online/remote/PushKeys.h"

namespace tavomi {

/// The server only reports values. Child events come from comparing each value with the one before, which
/// also covers whatever changed while the connection was down.
class RemoteDatabase final : public Database {
 public:
  explicit RemoteDatabase(Connection& connection);

  std::string PushKey() override { return pushKeys_.Next(connection_.ServerTimeMs()); }
  void Get(const std::string& path, ServiceAnswer<DbSnapshot> done) override;
  void GetFirstChild(const std::string& path, ServiceAnswer<DbSnapshot> done) override;
  void Set(const std::string& path, const DbValue& value, ServiceDone done) override;
  void Update(const std::string& path, const std::vector<DbChild>& children, ServiceDone done) override;
  void RunTransaction(const std::string& path, Transaction change, ServiceAnswer<DbSnapshot> done) override;
  void Listen(const std::string& path, std::string_view name, DbEvent event, Listener listener) override;
  void Unlisten(const std::string& path, std::string_view name) override;
  void SetOnDisconnect(const std::string& path, const DbValue& value, ServiceDone done) override;
  void CancelOnDisconnect(const std::string& path, ServiceDone done) override;
  void GoOffline() override { connection_.GoOffline(); }
  void GoOnline() override { connection_.GoOnline(); }
  void PurgeOutstandingWrites() override { connection_.Purge(); }

 private:
  using Json = Connection::Json;

  struct Subscription {
    std::string path;
    std::string name;
    DbEvent event;
    Listener listener;
    std::optional<DbValue> last;
    /// The next value is the one that the server sends on subscribing, and no news if it equals `last`.
    bool resubscribed = false;
  };

  void TrySwap(const std::string& path, const Json& current, const Transaction& change,
               const ServiceAnswer<DbSnapshot>& done);
  /// After a swap whose outcome the server could not find out, reads the node again.
  void Reread(const std::string& path, const DbValue& wanted, const Transaction& change,
              const ServiceAnswer<DbSnapshot>& done);
  void Subscribe(std::int64_t id);
  void OnEvent(const std::string& name, const Json& event);
  void OnConnectedChanged(bool connected);
  void Tell(std::int64_t id, const DbValue& value);
  void Cancel(std::int64_t id, ServiceError error);

  Tracked tracked_;
  Connection& connection_;
  PushKeys pushKeys_;
  std::map<std::int64_t, Subscription> subscriptions_;
  std::int64_t nextId_ = 1;
  bool connected_ = false;
};

}  // namespace tavomi
