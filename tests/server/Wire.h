#pragma once

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/ServerProcess.h"

namespace tavomi::test {

using Json = nlohmann::json;

/// A blocking TCP connection to loopback, from another address of loopback if `from` names one. Reads give up
/// after a minute, so that a fault cannot hang a test.
class TcpClient {
 public:
  explicit TcpClient(int port, const std::string& from = "");
  ~TcpClient() { Close(); }
  /// Fails no test when nobody answers at the port, as while its server is down; see Connected().
  struct Quietly {};
  TcpClient(int port, Quietly);
  TcpClient(const TcpClient&) = delete;
  TcpClient& operator=(const TcpClient&) = delete;

  void Write(std::string_view bytes);
  /// Fewer than `count` bytes when the connection has ended.
  std::string Read(std::size_t count);
  /// Whether a read would return at once, with bytes or with the end.
  bool Readable() const;
  void Close();
  /// Lets the kernel hold no more than about this much that has come and was not read.
  void LimitReceiveBuffer(int bytes);
  /// Ends the connection from another thread, whose read under way then finds it ended.
  void Interrupt();
  bool Connected() const { return connected_; }

 private:
  int descriptor_;
  bool connected_ = false;
};

/// The whole response to a GET of `link` or, with a form, to a POST.
std::string Browse(int port, const std::string& link, const std::string& form = "");
inline std::string Browse(const ServerProcess& server, const std::string& link,
                          const std::string& form = "") {
  return Browse(server.Port(), link, form);
}

/// A client written from docs/protocol.md alone. Unlike the game's, it can send anything, fall silent and
/// stop reading.
class Wire : public TcpClient {
 public:
  explicit Wire(const ServerProcess& server) : Wire(server.Port()) {}
  explicit Wire(int port, const std::string& from = "");
  /// The WebSocket to `port`, or null when nobody answers there as a server does, without failing the test.
  static std::unique_ptr<Wire> Reach(int port);

  void SendFrame(std::string_view payload, int opcode = 1);
  /// Sends a request without waiting.
  void Send(const std::string& operation, Json arguments = {});
  /// The next answer; its error is "closed" when the connection ends first.
  Json Answer();
  /// Gives the result, and fails the test on an error.
  Json Call(const std::string& operation, Json arguments = {});
  /// Gives the error, or "ok".
  std::string Try(const std::string& operation, Json arguments = {});

  /// Signs up under a new address.
  Wire& SignUp();
  void Set(const std::string& path, const Json& value) { Call("db.set", {{"path", path}, {"value", value}}); }
  Json Get(const std::string& path) { return Call("db.get", {{"path", path}}); }
  /// Starts a listener and gives its first value.
  Json Listen(const std::string& path);
  /// The next event of any listener; null when the connection ends first.
  Json NextEvent();
  /// The events that have come so far, without waiting for more.
  std::vector<Json> EventsSoFar();
  void HostRoom(const std::string& room) { Set(room + "/Users", {{"Host", id}, {"Client", ""}}); }

  /// The code of the server's close frame; 0 before one came, and when the connection ended without one.
  int closeCode = 0;

  std::string id;
  std::string email;
  std::string token;

 private:
  Wire(int port, Quietly);
  /// Asks for the WebSocket; false when the answer is not the upgrade.
  bool Upgrade();
  bool ReadFrame();

  std::deque<Json> answers_;
  std::deque<Json> events_;
  int nextId_ = 1;
};

}  // namespace tavomi::test
