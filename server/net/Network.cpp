// With Handshakes.cpp, the only files of the server that include Boost, which is slow to compile.
#include "server/net/Network.h"

#include <unistd.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "server/Service.h"
#include "server/base/Limits.h"
#include "server/net/Arrivals.h"
#include "server/net/Descriptors.h"
#include "server/net/Handshakes.h"
#include "server/net/ProxyHeader.h"
#include "server/net/Systemd.h"

namespace tavomi::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using namespace std::chrono_literals;

using Executor = asio::io_context::executor_type;
using PlainStream = asio::basic_stream_socket<tcp, Executor>;
using SecureStream = asio::ssl::stream<PlainStream>;
using Clock = std::chrono::steady_clock;
using HttpRequest = http::request<http::string_body>;

constexpr auto kPageTimeout = 20s;
/// How long a connection beyond its address's allowance may take to hear so.
constexpr auto kRefusalTimeout = 2s;
/// How long a request that was refused for its size may go on arriving, unread, after the answer: closed
/// with unread bytes, the socket would be reset, and the answer lost with it.
constexpr auto kLingering = 2s;
constexpr std::size_t kMostLingeringBytes = 1 << 20;
constexpr int kHandshakeThreads = 2;
constexpr auto kSweepInterval = 1s;
constexpr auto kAcceptRetry = 100ms;
constexpr int kBeatsOfSilence = 4;
constexpr int kMaxEventsPerTurn = 2048;
constexpr std::size_t kMaxFormBytes = 4096;
/// Buffers that have grown beyond this are given back, or each connection would keep its largest message.
constexpr std::size_t kKeptBufferBytes = 8 * 1024;

template <class Stream>
void CloseSocket(Stream& stream) {
  error_code ignored;
  beast::get_lowest_layer(stream).close(ignored);
}

/// One machine on IPv6 has a whole /64 to choose its address from.
std::string RateLimitKey(const asio::ip::address& address) {
  if (address.is_v4() || address.to_v6().is_v4_mapped()) return address.to_string();
  auto bytes = address.to_v6().to_bytes();
  std::fill(bytes.begin() + bytes.size() / 2, bytes.end(), 0);
  return asio::ip::address_v6(bytes).to_string();
}

/// Writes that wait for the end of the event loop's turn. An idle server's turn is one event, so nothing is
/// delayed; a busy one saves system calls by putting a socket's messages into one frame.
using DueWrites = std::vector<std::function<void()>>;

/// The open connections of each network address that were let in.
struct Openings {
  std::unordered_map<std::string, int> byAddress;
  int total = 0;
};

/// One of some things that are counted while they last.
class Tally {
 public:
  explicit Tally(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }
  Tally(Tally&& other) noexcept : count_(std::move(other.count_)) {}
  Tally& operator=(Tally&&) = delete;
  ~Tally() { Release(); }

  void Release() {
    if (count_) --*std::exchange(count_, nullptr);
  }

 private:
  std::shared_ptr<int> count_;
};

/// A game's socket, as the budget of unsent output sees it.
class Backlogged {
 public:
  virtual std::size_t Backlog() const = 0;
  virtual void Cut() = 0;

 protected:
  ~Backlogged() = default;
};

/// All the output that clients have not read yet, together. Over the budget, the sockets with the most
/// waiting are cut until it fits: they are those that read the slowest, or not at all.
class Backlogs {
 public:
  explicit Backlogs(std::size_t budget) : budget_(budget) {}

  void Add(Backlogged& socket) { sockets_.insert(&socket); }
  /// `backlog` is what it has waiting, which leaves the total with it.
  void Remove(Backlogged& socket, std::size_t backlog) {
    if (sockets_.erase(&socket) > 0) total_ -= backlog;
  }
  void Grow(std::size_t bytes) {
    total_ += bytes;
    if (total_ > budget_) Trim();
  }
  void Shrink(std::size_t bytes) { total_ -= bytes; }

 private:
  // It is rare, and each time costs a socket, so a look at them all is cheap enough.
  void Trim() {
    std::vector<std::pair<std::size_t, Backlogged*>> largest;
    for (Backlogged* socket : sockets_) {
      if (const std::size_t backlog = socket->Backlog(); backlog > 0) largest.emplace_back(backlog, socket);
    }
    std::ranges::sort(largest, [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [backlog, socket] : largest) {
      if (total_ <= budget_) break;
      socket->Cut();
    }
  }

  std::size_t budget_;
  std::size_t total_ = 0;
  std::unordered_set<Backlogged*> sockets_;
};

/// What all connections share.
struct Context {
  const Options& options;
  Service& service;
  /// Client connections of any kind, which take a file descriptor each.
  int mostConnections;
  /// Games' sockets; the rest of `mostConnections` is kept for the requests that are told that the server
  /// is full, and for pages.
  int mostGames;
  Backlogs backlogs{options.unsentMib << 20};
  DueWrites dueWrites;
  /// Outlive the context, since connections may be given up only when the event loop is destroyed.
  std::shared_ptr<Openings> openings = std::make_shared<Openings>();
  /// Those that are being told that their address has too many open.
  std::shared_ptr<Openings> refusals = std::make_shared<Openings>();
  std::shared_ptr<int> games = std::make_shared<int>(0);
};

int CountOf(const Openings& openings, const std::string& address) {
  const auto open = openings.byAddress.find(address);
  return open == openings.byAddress.end() ? 0 : open->second;
}

/// One of the connections that an address may have open, until it is closed.
class Place {
 public:
  Place(std::shared_ptr<Openings> openings, std::string address)
      : openings_(std::move(openings)), address_(std::move(address)) {
    ++openings_->byAddress[address_];
    ++openings_->total;
  }
  Place(Place&& other) noexcept
      : openings_(std::move(other.openings_)), address_(std::move(other.address_)) {}
  Place& operator=(Place&&) = delete;
  ~Place() { Release(); }

  void Release() {
    if (!openings_) return;
    const auto open = openings_->byAddress.find(address_);
    if (--open->second == 0) openings_->byAddress.erase(open);
    --openings_->total;
    openings_ = nullptr;
  }

 private:
  std::shared_ptr<Openings> openings_;
  std::string address_;
};

/// A game's WebSocket.
template <class Stream>
class GameSocket final : public Peer,
                         public Backlogged,
                         public std::enable_shared_from_this<GameSocket<Stream>> {
 public:
  GameSocket(Stream stream, Context& context, Place place)
      : socket_(std::move(stream)),
        heartbeat_(socket_.get_executor()),
        context_(context),
        place_(std::move(place)),
        game_(context.games) {}

  void Accept(const HttpRequest& upgrade, std::string address) {
    socket_.set_option(websocket::stream_base::timeout{kPageTimeout, websocket::stream_base::none(), false});
    socket_.control_callback([this](websocket::frame_type, beast::string_view) { silentBeats_ = 0; });
    socket_.read_message_max(kMaxMessageBytes);
    socket_.auto_fragment(false);
    socket_.async_accept(upgrade,
                         [self = this->shared_from_this(), address = std::move(address)](error_code error) {
                           if (error) return;
                           self->context_.backlogs.Add(*self);
                           self->session_ = self->context_.service.Connect(self, address);
                           self->AwaitBeat();
                           self->Read();
                         });
  }

  void Send(std::string_view message) override {
    if (closed_) return;
    if (unsent_.size() + message.size() > kMaxUnsentBytes) return Close();
    const bool first = unsent_.empty();
    const std::size_t before = unsent_.size();
    if (!first) unsent_ += '\n';
    unsent_ += message;
    context_.backlogs.Grow(unsent_.size() - before);
    if (closed_) return;
    if (unsent_.size() > kKeptBufferBytes) return Write();
    if (first) context_.dueWrites.emplace_back([self = this->shared_from_this()] { self->Write(); });
  }

  void SetPaused(bool paused) override {
    paused_ = paused;
    if (!paused) asio::post(socket_.get_executor(), [self = this->shared_from_this()] { self->Read(); });
  }

  void Close() override {
    if (closed_) return;
    End();
    CloseSocket(socket_);
    place_.Release();
    game_.Release();
  }

  /// Tells the client why, in a close frame, which beast would also send for a message too large or not
  /// UTF-8; the connection counts as open until the client answers it, or the time for that is up.
  void CloseForBadMessage() override {
    if (closed_) return;
    End();
    socket_.async_close(websocket::close_code::bad_payload, [self = this->shared_from_this()](error_code) {
      CloseSocket(self->socket_);
      self->place_.Release();
      self->game_.Release();
    });
  }

  std::size_t Backlog() const override { return unsent_.size() + sending_.size(); }

  void Cut() override {
    log::Info("Cut a connection that left {} KiB unread", Backlog() >> 10);
    Close();
  }

 private:
  void End() {
    closed_ = true;
    heartbeat_.cancel();
    context_.backlogs.Remove(*this, Backlog());
    asio::post(socket_.get_executor(),
               [self = this->shared_from_this()] { self->context_.service.Disconnect(*self->session_); });
  }

  // Beast has an idle time-out too, but sets a timer again for every message.
  void AwaitBeat() {
    heartbeat_.expires_after(std::chrono::milliseconds(1s) * context_.options.silenceSeconds /
                             kBeatsOfSilence);
    heartbeat_.async_wait([self = this->shared_from_this()](error_code) { self->OnBeat(); });
  }

  void OnBeat() {
    if (!paused_) ++silentBeats_;
    if (closed_ || silentBeats_ > kBeatsOfSilence) return Close();
    if (silentBeats_ > kBeatsOfSilence / 2 && !std::exchange(pinging_, true)) {
      socket_.async_ping({}, [self = this->shared_from_this()](error_code) { self->pinging_ = false; });
    }
    AwaitBeat();
  }

  void Read() {
    if (reading_ || paused_ || closed_) return;
    reading_ = true;
    socket_.async_read(
        received_, [self = this->shared_from_this()](error_code error, std::size_t) { self->OnRead(error); });
  }

  void OnRead(error_code error) {
    reading_ = false;
    silentBeats_ = 0;
    if (error || closed_) return Close();
    context_.service.Receive(session_,
                             {static_cast<const char*>(received_.cdata().data()), received_.size()});
    received_.clear();
    if (received_.capacity() > kKeptBufferBytes) received_.shrink_to_fit();
    Read();
  }

  void Write() {
    if (closed_ || !sending_.empty() || unsent_.empty()) return;
    sending_.swap(unsent_);
    socket_.async_write(
        asio::buffer(sending_),
        [self = this->shared_from_this()](error_code error, std::size_t) { self->OnWritten(error); });
  }

  void OnWritten(error_code error) {
    if (error) return Close();
    if (!closed_) context_.backlogs.Shrink(sending_.size());
    sending_.clear();
    if (sending_.capacity() > kKeptBufferBytes) sending_.shrink_to_fit();
    // What has come meanwhile waits for the end of the turn, which may bring more.
    if (!unsent_.empty())
      context_.dueWrites.emplace_back([self = this->shared_from_this()] { self->Write(); });
  }

  websocket::stream<Stream, false> socket_;
  asio::steady_timer heartbeat_;
  Context& context_;
  Place place_;
  Tally game_;
  std::shared_ptr<Session> session_;
  beast::flat_buffer received_;
  std::string unsent_;
  std::string sending_;
  int silentBeats_ = 0;
  bool pinging_ = false;
  bool paused_ = false;
  bool reading_ = false;
  bool closed_ = false;
};

/// A new connection, until its one request has been answered or has made it a `GameSocket`. One that was not
/// admitted is only told that its address has too many connections open.
template <class Stream>
class Visitor final : public std::enable_shared_from_this<Visitor<Stream>> {
 public:
  /// `early` are the bytes that came with the PROXY header, which are the start of the request.
  Visitor(Stream stream, Context& context, std::string address, Place place, bool admitted,
          Clock::time_point deadline, std::string early = {})
      : stream_(std::move(stream)),
        deadline_(stream_.get_executor(), deadline),
        context_(context),
        address_(std::move(address)),
        place_(std::move(place)),
        admitted_(admitted),
        early_(std::move(early)) {}

  void Start() {
    deadline_.async_wait([weak = this->weak_from_this()](error_code error) {
      if (const auto self = weak.lock(); self && !error) CloseSocket(self->stream_);
    });
    buffer_.commit(asio::buffer_copy(buffer_.prepare(early_.size()), asio::buffer(early_)));
    Read();
  }

 private:
  void Read() {
    parser_.body_limit(kMaxFormBytes);
    http::async_read(stream_, buffer_, parser_,
                     [self = this->shared_from_this()](error_code error, std::size_t) {
                       if (!error) return self->Route(self->parser_.get());
                       // Beast counts the request line with the header.
                       if (error == http::error::header_limit)
                         return self->RefuseForSize(self->RequestLineEnded() ? 431 : 414);
                       if (error == http::error::body_limit) self->RefuseForSize(413);
                     });
  }

  /// Once the request line is whole, the parser has its target, which is never empty.
  bool RequestLineEnded() const { return !parser_.get().target().empty(); }

  void Route(const HttpRequest& request) {
    if (!admitted_) return Respond({429, "text/plain", "Too many connections from your address\n"});
    const std::string_view target(request.target().data(), request.target().size());
    if (target == "/socket" && websocket::is_upgrade(request)) {
      if (*context_.games >= context_.mostGames) return Respond({503, "text/plain", "The server is full\n"});
      return std::make_shared<GameSocket<Stream>>(std::move(stream_), context_, std::move(place_))
          ->Accept(request, address_);
    }
    const bool post = request.method() == http::verb::post;
    // In particular, the HEAD of a mail scanner must not use a link up.
    if (!post && request.method() != http::verb::get) return Respond({405, "text/plain", ""});
    context_.service.ServePage({post, target, request.body()}, [self = this->shared_from_this()](Page page) {
      self->Respond(std::move(page));
    });
  }

  /// The rest of such a request is not read, but is let arrive for a while, so that the answer is not lost.
  void RefuseForSize(int status) { Respond({status, "text/plain", ""}, true); }

  void Respond(Page page, bool linger = false) {
    response_.result(page.status);
    response_.set(http::field::content_type, page.contentType);
    response_.set(http::field::cache_control, "no-store");
    response_.set("Referrer-Policy", "no-referrer");
    response_.set(
        "Content-Security-Policy",
        "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'");
    response_.keep_alive(false);
    response_.body() = std::move(page.body);
    response_.prepare_payload();
    http::async_write(
        stream_, response_, [self = this->shared_from_this(), linger](error_code error, std::size_t) {
          if (error || !linger) return;
          beast::get_lowest_layer(self->stream_).shutdown(asio::socket_base::shutdown_send, error);
          self->deadline_.expires_after(kLingering);
          self->deadline_.async_wait([weak = self->weak_from_this()](error_code error) {
            if (const auto self = weak.lock(); self && !error) CloseSocket(self->stream_);
          });
          self->Discard();
        });
  }

  void Discard() {
    buffer_.clear();
    auto& socket = beast::get_lowest_layer(stream_);
    socket.async_read_some(buffer_.prepare(kKeptBufferBytes),
                           [self = this->shared_from_this()](error_code error, std::size_t count) {
                             self->discarded_ += count;
                             if (!error && self->discarded_ < kMostLingeringBytes) self->Discard();
                           });
  }

  Stream stream_;
  asio::steady_timer deadline_;
  Context& context_;
  std::string address_;
  Place place_;
  bool admitted_;
  std::string early_;
  beast::flat_buffer buffer_;
  http::request_parser<http::string_body> parser_;
  http::response<http::string_body> response_;
  std::size_t discarded_ = 0;
};

asio::ip::address AddressOf(const ProxyAddress& address) {
  if (address.v6) return asio::ip::address_v6(address.bytes);
  return asio::ip::address_v4({address.bytes[0], address.bytes[1], address.bytes[2], address.bytes[3]});
}

/// A connection from a load balancer, until its PROXY header has said whose it is. One without a valid header
/// is closed unanswered.
class Introduction final : public std::enable_shared_from_this<Introduction> {
 public:
  /// Gets the connection, the client's address and the bytes that came after the header.
  using Introduced = std::function<void(PlainStream, const asio::ip::address&, std::string)>;

  Introduction(PlainStream socket, asio::ip::address balancer, Introduced introduced)
      : socket_(std::move(socket)),
        deadline_(socket_.get_executor(), kPageTimeout),
        balancer_(std::move(balancer)),
        introduced_(std::move(introduced)) {}

  void Start() {
    deadline_.async_wait([weak = weak_from_this()](error_code error) {
      if (const auto self = weak.lock(); self && !error) CloseSocket(self->socket_);
    });
    Read();
  }

 private:
  void Read() {
    const std::size_t before = received_.size();
    if (before >= kMaxProxyHeaderBytes) return;
    received_.resize(kMaxProxyHeaderBytes);
    socket_.async_read_some(asio::buffer(received_.data() + before, kMaxProxyHeaderBytes - before),
                            [self = shared_from_this(), before](error_code error, std::size_t count) {
                              self->received_.resize(before + count);
                              if (!error) self->OnRead();
                            });
  }

  void OnRead() {
    const ProxyHeader header = ParseProxyHeader(received_);
    if (header.state == ProxyHeader::State::Incomplete) return Read();
    if (header.state == ProxyHeader::State::Invalid) return;
    deadline_.cancel();
    // A health check's connection is the balancer's own.
    const asio::ip::address client = header.source ? AddressOf(*header.source) : balancer_;
    introduced_(std::move(socket_), client, received_.substr(header.size));
  }

  PlainStream socket_;
  asio::steady_timer deadline_;
  asio::ip::address balancer_;
  Introduced introduced_;
  std::string received_;
};

class WorkerPools final : public Workers {
 public:
  explicit WorkerPools(asio::io_context& io) : io_(io) {}

  void Run(Lane lane, std::function<void()> work, std::function<void()> done) override {
    asio::thread_pool& pool = lane == Lane::Passwords ? passwords_ : lane == Lane::Disk ? disk_ : mail_;
    asio::post(pool, [&io = io_, work = std::move(work), done = std::move(done)]() mutable {
      work();
      asio::post(io, std::move(done));
    });
  }

  void WhenReadable(int descriptor, const std::function<void()>& readable) override {
    // The socket is someone else's, so it is let go rather than closed.
    auto watched = std::make_shared<asio::posix::stream_descriptor>(io_, descriptor);
    watched->async_wait(asio::posix::stream_descriptor::wait_read, [watched, readable](error_code) {
      watched->release();
      readable();
    });
  }

  void After(int milliseconds, const std::function<void()>& due) override {
    auto timer = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(milliseconds));
    timer->async_wait([timer, due](error_code) { due(); });
  }

 private:
  asio::io_context& io_;
  asio::thread_pool passwords_{kPasswordThreads};
  asio::thread_pool disk_{1};
  asio::thread_pool mail_{1};
};

/// Of TLS 1.2, only the suites with a key exchange that keeps past sessions secret and an AEAD cipher, in the
/// order the server prefers, not the client. TLS 1.3 has nothing else.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:"
    "ECDHE-RSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";

std::optional<asio::ssl::context> LoadCertificate(const Options& options) {
  if (options.certificate.empty()) return std::nullopt;
  asio::ssl::context tls(asio::ssl::context::tls_server);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  if (SSL_CTX_set_cipher_list(tls.native_handle(), kTls12Suites) != 1)
    throw std::runtime_error("OpenSSL has none of the TLS 1.2 suites wanted");
  SSL_CTX_set_options(tls.native_handle(), SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION);
  tls.use_certificate_chain_file(options.certificate);
  tls.use_private_key_file(options.key, asio::ssl::context::pem);
  return tls;
}

class Server {
 public:
  explicit Server(Options options) : options_(std::move(options)) {}
  ~Server() { doorIo_.stop(); }

  void Run() {
    const std::string url = Listen();
    if (options_.publicUrl.empty()) options_.publicUrl = url;
    context_.mostConnections = ConnectionLimit();
    context_.mostGames = context_.mostConnections - std::max(4, context_.mostConnections / 16);
    log::Info("Serving at most {} connections, {} of them games", context_.mostConnections,
              context_.mostGames);
    signals_.async_wait([this](error_code, int) { io_.stop(); });
    Accept();
    door_ = std::jthread([this] { doorIo_.run(); });
    Sweep();
    fmt::print("Listening on {}\n", url);
    std::fflush(stdout);
    systemd::Ready(url);
    while (!io_.stopped()) RunTurn();
    doorIo_.stop();
    door_ = {};
    log::Info("Stopping");
    systemd::Stopping();
  }

 private:
  void RunTurn() {
    io_.run_one();
    for (int events = 1; events < kMaxEventsPerTurn && io_.poll_one() > 0;) ++events;
    for (const auto& write : context_.dueWrites) write();
    context_.dueWrites.clear();
  }

  std::string Listen() {
    const std::size_t colon = options_.listen.rfind(':');
    if (colon == std::string::npos) throw std::runtime_error("--listen wants HOST:PORT");
    const std::string host = options_.listen.substr(0, colon);
    const std::string bareHost = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    // The command line has made sure that the port is a number that fits; never a service's name.
    const tcp::endpoint endpoint =
        *tcp::resolver(io_)
             .resolve(bareHost, options_.listen.substr(colon + 1), tcp::resolver::numeric_service)
             .begin();
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    if (!tls_ && !endpoint.address().is_loopback()) {
      log::Warning("Without --cert and --key, games on other machines will refuse to connect");
    }
    return fmt::format("{}://{}:{}", tls_ ? "https" : "http", host, acceptor_.local_endpoint().port());
  }

  // Connections are accepted, and those of an address that opens too many refused, on a thread of their own,
  // so that a flood of them costs that thread and not the one that serves the players.
  void Accept() {
    acceptor_.async_accept([this](error_code error, asio::ip::tcp::socket socket) {
      if (!error) {
        Pass(std::move(socket));
        return Accept();
      }
      // Most likely there are no file descriptors left, and trying again at once would spin.
      log::Warning("Cannot accept a connection: {}", error.message());
      acceptRetry_.expires_after(kAcceptRetry);
      acceptRetry_.async_wait([this](error_code) { Accept(); });
    });
  }

  /// On the accepting thread: closes a connection beyond its address's rate, hands the others over.
  void Pass(asio::ip::tcp::socket socket) {
    error_code error;
    const asio::ip::address peer = socket.remote_endpoint(error).address();
    if (error) return;
    // Behind a balancer the address is in the PROXY header, read on the serving thread.
    if (!options_.proxyProtocol && !TakeArrival(RateLimitKey(peer))) return;
    const tcp protocol = socket.local_endpoint(error).protocol();
    if (error) return;
    const int descriptor = socket.release(error);
    if (error) return;
    asio::post(io_, [this, protocol, descriptor] {
      PlainStream plain(io_);
      error_code error;
      plain.assign(protocol, descriptor, error);
      if (error) {
        close(descriptor);
        return;
      }
      Welcome(std::move(plain));
    });
  }

  bool TakeArrival(const std::string& address) {
    const std::lock_guard lock(arrivalsMutex_);
    return arrivals_.Take(address);
  }

  bool Full() const {
    return context_.openings->total + context_.refusals->total >= context_.mostConnections;
  }

  void Welcome(PlainStream socket) {
    if (Full()) return;
    error_code error;
    const asio::ip::address peer = socket.remote_endpoint(error).address();
    if (!error) socket.set_option(tcp::no_delay(true), error);
    if (error) return;
    if (!options_.proxyProtocol) return Admit(std::move(socket), peer, {});
    std::make_shared<Introduction>(
        std::move(socket), peer,
        [this](PlainStream socket, const asio::ip::address& client, std::string early) {
          Admit(std::move(socket), client, std::move(early));
        })
        ->Start();
  }

  void Admit(PlainStream socket, const asio::ip::address& client, std::string early) {
    const std::string address = RateLimitKey(client);
    // Closed before anything more is spent on it, a TLS handshake least of all.
    if ((options_.proxyProtocol && !TakeArrival(address)) || Full()) return;
    // Each takes a file descriptor, of which one address must not take them all. Nor may it take them by
    // opening connections that wait to be told so: beyond as many again, they are closed at once.
    const bool admitted = CountOf(*context_.openings, address) < options_.connectionsPerAddress;
    if (!admitted && CountOf(*context_.refusals, address) >= options_.connectionsPerAddress) return;
    Place place(admitted ? context_.openings : context_.refusals, address);
    const Clock::time_point deadline = Clock::now() + (admitted ? kPageTimeout : kRefusalTimeout);
    if (!handshakes_) {
      return std::make_shared<Visitor<PlainStream>>(std::move(socket), context_, address, std::move(place),
                                                    admitted, deadline, std::move(early))
          ->Start();
    }
    error_code error;
    const tcp protocol = socket.local_endpoint(error).protocol();
    if (error) return;
    handshakes_->Start(socket.release(error), std::move(early), deadline,
                       [this, protocol, address, admitted, deadline,
                        place = std::make_shared<Place>(std::move(place))](SSL* handshake, int descriptor) {
                         if (!handshake) return;
                         PlainStream plain(io_);
                         error_code error;
                         plain.assign(protocol, descriptor, error);
                         if (error) {
                           SSL_free(handshake);
                           close(descriptor);
                           return;
                         }
                         std::make_shared<Visitor<SecureStream>>(SecureStream(std::move(plain), handshake),
                                                                 context_, address, std::move(*place),
                                                                 admitted, deadline)
                             ->Start();
                       });
  }

  void Sweep() {
    service_.Sweep();
    {
      const std::lock_guard lock(arrivalsMutex_);
      arrivals_.Sweep();
    }
    sweep_.expires_after(kSweepInterval);
    sweep_.async_wait([this](error_code) { Sweep(); });
  }

  Options options_;
  std::optional<asio::ssl::context> tls_ = LoadCertificate(options_);
  asio::io_context io_{1};
  WorkerPools workers_{io_};
  Service service_{options_, workers_};
  Context context_{options_, service_, 0, 0};
  std::mutex arrivalsMutex_;
  Arrivals arrivals_{options_.connectionsPerAddress, options_.connectionsPerSecond};
  std::unique_ptr<Handshakes> handshakes_ =
      tls_ ? std::make_unique<Handshakes>(io_, tls_->native_handle(), kHandshakeThreads) : nullptr;
  asio::signal_set signals_{io_, SIGTERM, SIGINT};
  asio::steady_timer sweep_{io_};
  asio::io_context doorIo_{1};
  asio::ip::tcp::acceptor acceptor_{doorIo_};
  asio::steady_timer acceptRetry_{doorIo_};
  std::jthread door_;  // last, so that it stops before what it uses goes
};

}  // namespace

void Serve(Options options) { Server(std::move(options)).Run(); }

}  // namespace tavomi::server
