#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/base/MainQueue.h"
#include "platform/online/remote/OnlineServices.h"
#include "support/ServerProcess.h"

namespace tavomi {
inline void PrintTo(ServiceError error, std::ostream* out) { *out << Describe(error); }
}  // namespace tavomi

namespace tavomi::test {

/// The game's own clients, with a data folder and a main queue of their own.
class GameClient {
 public:
  explicit GameClient(std::string url) : url_(std::move(url)) { Restart(); }

  void Restart() { online_.emplace(queue_, url_, dataDir.Path()); }
  Database& Db() { return online_->GetDatabase(); }
  Accounts& Auth() { return online_->GetAccounts(); }
  GameServices& Games() { return online_->GetGameServices(); }

  /// Runs frames until `condition` holds.
  void RunUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (queue_.Deliver(), !condition()) {
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("What was awaited did not happen");
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// Runs frames as the driver does, until the server has nothing more to say.
  void Settle() {
    do {
      online_->CatchUp();
      queue_.Deliver();
    } while (online_->AwaitsAnswer());
  }

  /// Hands `request` a callback and waits for that to be called, which must not be at once.
  template <class Status = ServiceError>
  Status Await(const std::function<void(std::function<void(std::type_identity_t<Status>)>)>& request) {
    std::optional<Status> status;
    request([&](Status told) { status = told; });
    EXPECT_FALSE(status);
    RunUntil([&] { return status.has_value(); });
    return *status;
  }

  /// The same for a request that must succeed with a result.
  template <class T>
  T Fetch(const std::function<void(ServiceAnswer<std::type_identity_t<T>>)>& request) {
    T result{};
    const ServiceError error = Await([&](ServiceDone done) {
      request([&result, done](ServiceError status, const T& value) {
        result = value;
        done(status);
      });
    });
    EXPECT_EQ(error, ServiceError::None);
    return result;
  }

  /// Gives the new account's id.
  std::string SignUp(const std::string& email) {
    EXPECT_EQ(Await([&](auto done) { Auth().SignUp(email, "open sesame", done); }), ServiceError::None);
    return Auth().Current().value().id;
  }

  TempDir dataDir;

 private:
  std::string url_;
  MainQueue queue_;
  std::optional<OnlineServices> online_;
};

}  // namespace tavomi::test
