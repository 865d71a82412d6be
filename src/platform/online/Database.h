#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/online/DbValue.h"
#include "platform/online/ServiceError.h"

namespace tavomi {

enum class DbEvent {
  Value,         ///< The node's value at once (also when absent), then after every write, even an equal one.
  ChildAdded,    ///< Each child that is there already, then each new one.
  ChildRemoved,  ///< Each child that goes, also when its parent does.
};

/// The realtime tree that players share; docs/protocol.md has its layout and who may do what.
/// Paths are keys joined by "/". Requests apply in the order they are made, and wait while there is no
/// connection. Answers and events come on the main thread, never inside the call that caused them.
class Database {
 public:
  /// A flag that can be listened to, also while signed out: whether the server is connected.
  static constexpr const char* kConnectedPath = ".info/connected";

  using Listener = ServiceAnswer<DbSnapshot>;
  /// Given the current value, returns the one to write, or nothing to abort. May run several times.
  using Transaction = std::function<std::optional<DbValue>(const DbValue&)>;

  virtual ~Database() = default;

  /// A unique key that sorts after those made earlier, by any client.
  virtual std::string PushKey() = 0;

  virtual void Get(const std::string& path, ServiceAnswer<DbSnapshot> done) = 0;
  /// Reads the node with only its first child in key order.
  virtual void GetFirstChild(const std::string& path, ServiceAnswer<DbSnapshot> done) = 0;

  /// Replaces the whole node. Success means that the server has stored it.
  virtual void Set(const std::string& path, const DbValue& value, ServiceDone done = {}) = 0;
  void Remove(const std::string& path, ServiceDone done = {}) { Set(path, {}, std::move(done)); }
  /// Sets the named children, all or none; an absent value removes one, and the others stay.
  virtual void Update(const std::string& path, const std::vector<DbChild>& children,
                      ServiceDone done = {}) = 0;
  /// Answers with the node's final value, also after an abort.
  virtual void RunTransaction(const std::string& path, Transaction change,
                              ServiceAnswer<DbSnapshot> done) = 0;

  /// Starts the listener called `name` on `path`, in place of any such one. It outlasts reconnections.
  /// After an error it hears nothing more.
  virtual void Listen(const std::string& path, std::string_view name, DbEvent event, Listener listener) = 0;
  /// No event comes after this call. Harmless for an unknown listener, and inside the listener itself.
  virtual void Unlisten(const std::string& path, std::string_view name) = 0;

  /// Has the server write `value`, once, when the present connection ends in any way.
  virtual void SetOnDisconnect(const std::string& path, const DbValue& value, ServiceDone done = {}) = 0;
  virtual void CancelOnDisconnect(const std::string& path, ServiceDone done = {}) = 0;

  virtual void GoOffline() = 0;
  virtual void GoOnline() = 0;
  /// Ends every unconfirmed write and transaction with `ServiceError::Purged`.
  virtual void PurgeOutstandingWrites() = 0;
};

}  // namespace tavomi
