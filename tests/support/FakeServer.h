#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tavomi::test {

/// A server of the tests' own on loopback, which speaks just enough of docs/protocol.md to put a broken or
/// hostile server in front of the real game: it answers each request as the test's script says, and
/// `GET /stamp` with `stamp`.
class FakeServer {
 public:
  using Json = nlohmann::json;
  /// The text frame to send back for a request, or none for the usual answer: `hello` gets the time,
  /// every other request an empty success. An empty text sends nothing.
  using Script = std::function<std::optional<std::string>(const Json& request)>;

  explicit FakeServer(Script script = {});
  ~FakeServer();
  FakeServer(const FakeServer&) = delete;
  FakeServer& operator=(const FakeServer&) = delete;

  std::string Url() const;

  /// Closes the port and every connection, so that connecting is refused.
  void Stop();
  /// Listens on the same port again.
  void Start();

  /// The requests so far, of one operation or of all.
  std::vector<Json> Requests(const std::string& operation = "") const;
  int Count(const std::string& operation) const { return static_cast<int>(Requests(operation).size()); }
  /// WebSocket upgrades so far.
  int Upgrades() const { return upgrades_; }

  /// Hangs up after answering each request.
  std::atomic<bool> hangUpAfterEach = false;
  /// The body of `GET /stamp`; by default the time of day.
  std::atomic<std::int64_t> stamp = 0;
  /// The `time` of the answer to `hello`; by default the time of day.
  std::atomic<std::int64_t> helloTime = 0;

  /// One line of a frame: the answer to `request` with that result.
  static std::string Result(const Json& request, const Json& result);
  static std::string Error(const Json& request, const std::string& error);

 private:
  struct State;
  std::shared_ptr<State> state_;
  Script script_;
  std::atomic<int> upgrades_ = 0;
};

}  // namespace tavomi::test
