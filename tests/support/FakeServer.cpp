#include "support/FakeServer.h"

#include <sys/socket.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <thread>

namespace tavomi::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::int64_t OrNow(std::int64_t value) { return value != 0 ? value : Now(); }

}  // namespace

struct FakeServer::State {
  asio::io_context io;
  std::optional<tcp::acceptor> acceptor;
  unsigned short port = 0;
  std::thread accepting;
  mutable std::mutex mutex;
  std::vector<Json> requests;
  /// The descriptors of open connections, to cut them from outside their threads.
  std::vector<int> open;
  std::vector<std::thread> connections;
};

FakeServer::FakeServer(Script script) : state_(std::make_shared<State>()), script_(std::move(script)) {
  Start();
}

FakeServer::~FakeServer() {
  Stop();
  for (std::thread& connection : state_->connections) connection.join();
}

std::string FakeServer::Url() const { return "http://127.0.0.1:" + std::to_string(state_->port); }

std::string FakeServer::Result(const Json& request, const Json& result) {
  return Json{{"id", request.value("id", 0)}, {"result", result}}.dump();
}

std::string FakeServer::Error(const Json& request, const std::string& error) {
  return Json{{"id", request.value("id", 0)}, {"error", error}}.dump();
}

void FakeServer::Start() {
  State& state = *state_;
  state.acceptor.emplace(state.io);
  const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), state.port);
  state.acceptor->open(endpoint.protocol());
  state.acceptor->set_option(asio::socket_base::reuse_address(true));
  state.acceptor->bind(endpoint);
  state.acceptor->listen();
  state.port = state.acceptor->local_endpoint().port();
  state.accepting = std::thread([this] {
    while (true) {
      tcp::socket socket(state_->io);
      beast::error_code error;
      state_->acceptor->accept(socket, error);
      if (error) return;
      const std::lock_guard lock(state_->mutex);
      state_->open.push_back(socket.native_handle());
      state_->connections.emplace_back([this, socket = std::move(socket)]() mutable {
        const int descriptor = socket.native_handle();
        try {
          beast::flat_buffer buffer;
          http::request<http::string_body> request;
          http::read(socket, buffer, request);
          if (request.target() == "/stamp") {
            http::response<http::string_body> response{http::status::ok, request.version()};
            response.body() = std::to_string(OrNow(stamp));
            response.prepare_payload();
            http::write(socket, response);
          } else if (websocket::is_upgrade(request)) {
            websocket::stream<tcp::socket&> ws(socket);
            ws.accept(request);
            ++upgrades_;
            while (true) {
              beast::flat_buffer frame;
              ws.read(frame);
              const Json message = Json::parse(beast::buffers_to_string(frame.data()), nullptr, false);
              {
                const std::lock_guard lock(state_->mutex);
                state_->requests.push_back(message);
              }
              std::optional<std::string> answer = script_ ? script_(message) : std::nullopt;
              if (!answer) {
                const std::string operation = message.value("op", "");
                answer = operation == "hello" ? Result(message, {{"time", OrNow(helloTime)}})
                                              : Json{{"id", message.value("id", 0)}}.dump();
              }
              if (!answer->empty()) ws.write(asio::buffer(*answer));
              if (hangUpAfterEach) break;
            }
          }
        } catch (const std::exception&) {
          // The game or the test has hung up.
        }
        const std::lock_guard lock(state_->mutex);
        std::erase(state_->open, descriptor);
      });
    }
  });
}

void FakeServer::Stop() {
  State& state = *state_;
  if (!state.acceptor) return;
  ::shutdown(state.acceptor->native_handle(), SHUT_RDWR);
  state.accepting.join();
  state.acceptor.reset();
  const std::lock_guard lock(state.mutex);
  for (const int descriptor : state.open) ::shutdown(descriptor, SHUT_RDWR);
}

std::vector<FakeServer::Json> FakeServer::Requests(const std::string& operation) const {
  const std::lock_guard lock(state_->mutex);
  std::vector<Json> found;
  for (const Json& request : state_->requests) {
    if (operation.empty() || request.value("op", "") == operation) found.push_back(request);
  }
  return found;
}

}  // namespace tavomi::test
