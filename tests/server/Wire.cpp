#include "server/Wire.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>

namespace tavomi::test {

TcpClient::TcpClient(int port, const std::string& from)
    : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval patience{.tv_sec = 60};
  const int on = 1;
  setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  if (!from.empty()) {
    // The port is chosen on connecting, as without an address.
    setsockopt(descriptor_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on);
    sockaddr_in source{.sin_family = AF_INET};
    EXPECT_EQ(inet_pton(AF_INET, from.c_str(), &source.sin_addr), 1) << from;
    EXPECT_EQ(bind(descriptor_, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0) << from;
  }
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  connected_ = connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  EXPECT_TRUE(connected_);
}

TcpClient::TcpClient(int port, Quietly) : descriptor_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  const timeval patience{.tv_sec = 60};
  const int on = 1;
  setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
  connected_ = connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

void TcpClient::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count <= 0) return;
    bytes.remove_prefix(count);
  }
}

std::string TcpClient::Read(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  while (filled < count) {
    const ssize_t got = recv(descriptor_, bytes.data() + filled, count - filled, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno == EAGAIN) ADD_FAILURE() << "The server neither spoke nor hung up";
    if (got <= 0) break;
    filled += got;
  }
  bytes.resize(filled);
  return bytes;
}

bool TcpClient::Readable() const {
  pollfd waiting{.fd = descriptor_, .events = POLLIN};
  return poll(&waiting, 1, 0) > 0;
}

void TcpClient::Close() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
}

void TcpClient::LimitReceiveBuffer(int bytes) {
  setsockopt(descriptor_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

void TcpClient::Interrupt() { shutdown(descriptor_, SHUT_RDWR); }

std::string Browse(int port, const std::string& link, const std::string& form) {
  TcpClient client(port);
  client.Write((form.empty() ? "GET " : "POST ") + link.substr(link.rfind('/')) +
               " HTTP/1.1\r\nHost: test\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" +
               form);
  return client.Read(1 << 16);
}

Wire::Wire(int port, const std::string& from) : TcpClient(port, from) { EXPECT_TRUE(Upgrade()); }

Wire::Wire(int port, Quietly quietly) : TcpClient(port, quietly) {}

std::unique_ptr<Wire> Wire::Reach(int port) {
  std::unique_ptr<Wire> wire(new Wire(port, Quietly{}));
  if (!wire->Connected() || !wire->Upgrade()) return nullptr;
  return wire;
}

bool Wire::Upgrade() {
  Write(
      "GET /socket HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  std::string response;
  for (std::string byte; !response.ends_with("\r\n\r\n") && !(byte = Read(1)).empty();) response += byte;
  return response.starts_with("HTTP/1.1 101");
}

void Wire::SendFrame(std::string_view payload, int opcode) {
  const std::size_t size = payload.size();
  const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
  std::string frame{char(0x80 | opcode), char(0x80 | (lengthBytes == 0   ? size
                                                      : lengthBytes == 2 ? 126
                                                                         : 127))};
  for (int byte = lengthBytes - 1; byte >= 0; --byte) frame += char(size >> 8 * byte);
  // A mask of zeros leaves the payload as it is.
  Write(frame.append(4, '\0').append(payload));
}

bool Wire::ReadFrame() {
  constexpr int kClose = 8, kPing = 9, kPong = 10;
  const std::string head = Read(2);
  if (head.size() < 2) return false;
  std::size_t size = head[1] & 0x7f;
  if (size >= 126) {
    const std::string length = Read(size == 126 ? 2 : 8);
    size = 0;
    for (const unsigned char byte : length) size = size << 8 | byte;
  }
  const std::string payload = Read(size);
  if (payload.size() < size) return false;
  if ((head[0] & 15) == kClose) {
    if (payload.size() >= 2)
      closeCode = static_cast<unsigned char>(payload[0]) << 8 | static_cast<unsigned char>(payload[1]);
    return false;
  }
  if ((head[0] & 15) == kPing) {
    SendFrame(payload, kPong);
    return true;
  }
  std::istringstream lines(payload);
  for (std::string line; std::getline(lines, line);) {
    const Json message = Json::parse(line);
    (message.contains("id") ? answers_ : events_).push_back(message);
  }
  return true;
}

void Wire::Send(const std::string& operation, Json arguments) {
  arguments["op"] = operation;
  arguments["id"] = nextId_++;
  SendFrame(arguments.dump());
}

Json Wire::Answer() {
  while (answers_.empty()) {
    if (!ReadFrame()) return {{"error", "closed"}};
  }
  Json answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

Json Wire::NextEvent() {
  while (events_.empty()) {
    if (!ReadFrame()) return nullptr;
  }
  Json event = std::move(events_.front());
  events_.pop_front();
  return event;
}

std::vector<Json> Wire::EventsSoFar() {
  while (Readable() && ReadFrame()) {
  }
  std::vector<Json> events(std::make_move_iterator(events_.begin()), std::make_move_iterator(events_.end()));
  events_.clear();
  return events;
}

Json Wire::Call(const std::string& operation, Json arguments) {
  Send(operation, arguments);
  Json answer = Answer();
  EXPECT_FALSE(answer.contains("error")) << operation << ' ' << arguments << ": " << answer;
  return answer["result"];
}

std::string Wire::Try(const std::string& operation, Json arguments) {
  Send(operation, std::move(arguments));
  return Answer().value("error", "ok");
}

Wire& Wire::SignUp() {
  static int count = 0;
  email = "player" + std::to_string(++count) + "@example.org";
  const Json session = Call("account.signUp", {{"email", email}, {"password", "open sesame"}});
  id = session.at("account").at("id");
  token = session.at("token");
  return *this;
}

Json Wire::Listen(const std::string& path) {
  Call("db.listen", {{"path", path}, {"listener", nextId_}});
  return NextEvent()["value"];
}

}  // namespace tavomi::test
