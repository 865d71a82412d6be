// The only file of the game that includes Boost, which is slow to compile.
#include "platform/online/remote/Socket.h"

#include <fcntl.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <thread>

namespace tavomi {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<PlainStream>;

constexpr auto kConnectTimeout = 8s;
/// Beast pings after half of this, and gives the server up after the other half.
constexpr auto kSilenceTimeout = 20s;
constexpr std::size_t kMaxFrameBytes = 2 * 1024 * 1024;

/// One connection, from the wait before it to its end.
class Link {
 public:
  virtual ~Link() = default;
  virtual void Start(std::chrono::milliseconds delay) = 0;
  virtual void Hurry() = 0;
  virtual void Send(std::string frame) = 0;
  virtual void Close(const std::string& reason) = 0;
};

template <class Stream>
class LinkOver final : public Link, public std::enable_shared_from_this<LinkOver<Stream>> {
 public:
  template <class... Tls>
  LinkOver(asio::io_context& io, const ServerAddress& address, Socket::Events events, Tls&... tls)
      : address_(address), events_(std::move(events)), delay_(io), resolver_(io), socket_(io, tls...) {}

  void Start(std::chrono::milliseconds delay) override {
    delay_.expires_after(delay);
    delay_.async_wait([self = this->shared_from_this()](error_code) {
      if (!self->closed_) self->Resolve();
    });
  }

  void Hurry() override { delay_.cancel(); }

  void Send(std::string frame) override {
    unsent_.push_back(std::move(frame));
    if (unsent_.size() == 1 && !closed_) Write();
  }

  void Close(const std::string& reason) override {
    if (std::exchange(closed_, true)) return;
    delay_.cancel();
    resolver_.cancel();
    Tcp().close();
    events_.closed(reason);
  }

 private:
  static constexpr bool kSecure = std::is_same_v<Stream, SecureStream>;

  PlainStream& Tcp() { return beast::get_lowest_layer(socket_); }

  /// The handler of an operation: it goes on with `next`, unless the operation failed.
  auto Then(void (LinkOver::*next)()) {
    return [self = this->shared_from_this(), next](error_code error, auto&&...) {
      if (error) self->Close(error.message());
      if (!self->closed_) (self.get()->*next)();
    };
  }

  void Resolve() {
    resolver_.async_resolve(
        address_.host, address_.port,
        [self = this->shared_from_this()](error_code error, tcp::resolver::results_type found) {
          if (error) self->Close(error.message());
          if (!self->closed_) self->Connect(found);
        });
  }

  void Connect(const tcp::resolver::results_type& found) {
    std::vector<tcp::endpoint> endpoints;
    for (const auto& entry : found) {
      if (kSecure || entry.endpoint().address().is_loopback()) endpoints.push_back(entry.endpoint());
    }
    if (endpoints.empty()) return Close("a server on another machine needs an https address");
    Tcp().expires_after(kConnectTimeout);
    Tcp().async_connect(endpoints, Then(&LinkOver::Secure));
  }

  void Secure() {
    error_code ignored;
    Tcp().socket().set_option(tcp::no_delay(true), ignored);
    // A browser that the game starts must not keep the connection alive after the game has gone.
    fcntl(Tcp().socket().native_handle(), F_SETFD, FD_CLOEXEC);
    if constexpr (kSecure) {
      auto& tls = socket_.next_layer();
      tls.set_verify_mode(asio::ssl::verify_peer);
      tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
      SSL_ctrl(tls.native_handle(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
               address_.host.data());
      tls.async_handshake(asio::ssl::stream_base::client, Then(&LinkOver::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    Tcp().expires_never();
    socket_.set_option(websocket::stream_base::timeout{kConnectTimeout, kSilenceTimeout, true});
    socket_.read_message_max(kMaxFrameBytes);
    const bool ipv6 = address_.host.find(':') != std::string::npos;
    const std::string host = ipv6 ? '[' + address_.host + ']' : address_.host;
    socket_.async_handshake(host + ':' + address_.port, "/socket", Then(&LinkOver::OnOpened));
  }

  void OnOpened() {
    events_.opened();
    Read();
  }

  void Read() { socket_.async_read(received_, Then(&LinkOver::OnRead)); }

  void OnRead() {
    events_.received({static_cast<const char*>(received_.cdata().data()), received_.size()});
    received_.clear();
    Read();
  }

  void Write() { socket_.async_write(asio::buffer(unsent_.front()), Then(&LinkOver::OnWritten)); }

  void OnWritten() {
    unsent_.pop_front();
    if (!unsent_.empty()) Write();
  }

  ServerAddress address_;
  Socket::Events events_;
  asio::steady_timer delay_;
  tcp::resolver resolver_;
  websocket::stream<Stream, false> socket_;
  beast::flat_buffer received_;
  std::deque<std::string> unsent_;
  bool closed_ = false;
};

}  // namespace

class Socket::Thread {
 public:
  explicit Thread(ServerAddress address) : address_(std::move(address)) {}

  ~Thread() {
    io_.stop();
    thread_.join();
  }

  void Open(std::chrono::milliseconds delay, Events events) {
    asio::post(io_, [this, delay, events = std::move(events)] {
      if (link_) link_->Close("replaced");
      link_ = MakeLink(events);
      link_->Start(delay);
    });
  }

  void WithLink(std::function<void(Link&)> action) {
    asio::post(io_, [this, action = std::move(action)] {
      if (link_) action(*link_);
    });
  }

 private:
  std::shared_ptr<Link> MakeLink(const Events& events) {
    if (!address_.secure) return std::make_shared<LinkOver<PlainStream>>(io_, address_, events);
    if (!tls_) {
      tls_.emplace(asio::ssl::context::tls_client);
      SSL_CTX_set_min_proto_version(tls_->native_handle(), TLS1_2_VERSION);
      // Without trusted roots the handshake fails, which is reported then.
      error_code ignored;
      tls_->set_default_verify_paths(ignored);
    }
    return std::make_shared<LinkOver<SecureStream>>(io_, address_, events, *tls_);
  }

  ServerAddress address_;
  std::optional<asio::ssl::context> tls_;
  asio::io_context io_;
  std::shared_ptr<Link> link_;
  std::thread thread_{[this] {
    const auto keepRunning = asio::make_work_guard(io_);
    io_.run();
  }};
};

Socket::Socket(ServerAddress address) : thread_(std::make_unique<Thread>(std::move(address))) {}

Socket::~Socket() = default;

void Socket::Open(std::chrono::milliseconds delay, Events events) { thread_->Open(delay, std::move(events)); }

void Socket::Hurry() {
  thread_->WithLink([](Link& link) { link.Hurry(); });
}

void Socket::Send(std::string frame) {
  thread_->WithLink([frame = std::move(frame)](Link& link) mutable { link.Send(std::move(frame)); });
}

void Socket::Close() {
  thread_->WithLink([](Link& link) { link.Close("closed"); });
}

}  // namespace tavomi
