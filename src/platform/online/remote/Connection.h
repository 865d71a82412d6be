#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "platform/online/ServiceError.h"
#include "platform/online/remote/Socket.h"

namespace tavomi {

class MainQueue;

/// Requests and events over a socket that is reopened whenever it breaks. Main thread only.
class Connection {
 public:
  using Json = nlohmann::json;
  using Handler = ServiceAnswer<Json>;

  /// What becomes of a request while there is no connection.
  enum class WhenOffline {
    Fail,
    Wait,
    WaitUntilPurged,
  };

  /// Milliseconds by a clock that a tool may run faster than the machine's.
  using Clock = std::function<std::int64_t()>;

  /// Never connects without an address. The waits between attempts follow the machine's clock; once `clock`
  /// has passed the end of one, `CatchUp` and a request cut it short.
  Connection(MainQueue& queue, const std::optional<ServerAddress>& address, Clock clock = {});
  ~Connection();

  /// `arguments` is an object, or null for none.
  void Request(const char* operation, Json arguments, WhenOffline whenOffline, Handler done = {});
  /// Runs `job` from the main queue, unless this object is gone by then.
  void Later(std::function<void()> job);

  bool IsOpen() const { return open_; }
  std::int64_t ServerTimeMs() const;

  void GoOffline();
  void GoOnline();
  void Purge();

  void CatchUp();
  bool AwaitsAnswer() const;

  /// A new socket is open. What listeners request goes out ahead of the requests that have been waiting.
  Signal<> Opened;
  /// The server has greeted a new connection, or that connection has ended.
  Signal<bool> ConnectedChanged;
  /// A message that answers no request, and its name.
  Signal<const std::string&, const Json&> EventReceived;

 private:
  struct Pending {
    std::string frame;
    WhenOffline whenOffline;
    Handler done;
    /// Whether sending it twice does no more than sending it once.
    bool repeatable = false;
    int resent = 0;
  };
  struct Attempt;

  void Connect(std::chrono::milliseconds delay);
  void OnOpened();
  void OnGreeted(ServiceError error, std::int64_t serverTimeMs);
  void OnMessage(const Json& message);
  void OnClosed(const std::string& reason);
  void Drop();
  void Send(const std::string& frame);
  void FailAll(WhenOffline kind, ServiceError error);
  void Fail(Handler done, ServiceError error);
  void WaitForAnswers(std::chrono::milliseconds patience);
  bool ServerAway() const;
  std::int64_t ClockMs() const;
  /// The wait before the next attempt, which counts as one more failure.
  std::chrono::milliseconds NextRetry();

  Tracked tracked_;
  MainQueue& queue_;
  const Clock clock_;
  const std::string instance_;
  std::map<std::int64_t, Pending> pending_;
  std::int64_t nextId_ = 1;
  /// Null while offline by choice, or without an address.
  std::shared_ptr<Attempt> attempt_;
  /// Attempts that failed since a connection last lasted.
  int failures_ = 0;
  struct Moment {
    std::chrono::steady_clock::time_point steady;
    std::int64_t clockMs = 0;
  };
  Moment greetedAt_;
  std::int64_t retryDueMs_ = 0;
  /// Not the game's own source, whose numbers must not depend on the network.
  Random random_;
  bool open_ = false;
  bool connected_ = false;
  std::int64_t clockOffsetMs_ = 0;
  std::optional<Socket> socket_;
};

/// A handler for a request whose result does not matter.
inline Connection::Handler Acknowledging(ServiceDone done) {
  return [done = std::move(done)](ServiceError error, const Connection::Json&) {
    if (done) done(error);
  };
}

/// A handler that passes on what `read` makes of the result. A malformed result is a failure.
template <class T, class Read>
Connection::Handler Reading(Read read, ServiceAnswer<T> done) {
  return
      [read = std::move(read), done = std::move(done)](ServiceError error, const Connection::Json& result) {
        T value{};
        try {
          if (error == ServiceError::None) value = read(result);
        } catch (const Connection::Json::exception&) {
          error = ServiceError::Failed;
        }
        if (done) done(error, value);
      };
}

}  // namespace tavomi
