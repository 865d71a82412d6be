#include "server/net/Handshakes.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <cerrno>
#include <cstring>

namespace tavomi::server {
namespace {

namespace asio = boost::asio;
using boost::system::error_code;

/// One handshake, on the one thread of its lane.
class Handshake final : public std::enable_shared_from_this<Handshake> {
 public:
  Handshake(asio::io_context& lane, asio::io_context& home, SSL* ssl, int descriptor, std::string early,
            std::chrono::steady_clock::time_point deadline, Handshakes::Done done)
      : socket_(lane),
        deadline_(lane, deadline),
        home_(home),
        ssl_(ssl),
        descriptor_(descriptor),
        early_(std::move(early)),
        done_(std::move(done)) {}
  ~Handshake() {
    // Only when the server stops in the middle of it.
    if (!finished_) SSL_free(ssl_);
  }
  Handshake(const Handshake&) = delete;
  Handshake& operator=(const Handshake&) = delete;

  void Start() {
    deadline_.async_wait([self = shared_from_this()](error_code error) {
      if (!error) self->Finish(false);
    });
    error_code error;
    socket_.assign(descriptor_, error);
    if (error) return Finish(false);
    BIO* bio = BIO_new(Method());
    BIO_set_data(bio, this);
    BIO_set_init(bio, 1);
    SSL_set_bio(ssl_, bio, bio);
    SSL_set_accept_state(ssl_);
    Step();
  }

 private:
  /// Reads from the socket no more than the handshake asks for, so that whatever follows it is left there
  /// for the stream that takes over. What came before the handshake began is read first.
  static BIO_METHOD* Method() {
    static BIO_METHOD* const method = [] {
      BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "handshake");
      BIO_meth_set_read(made, [](BIO* bio, char* into, int size) {
        return static_cast<Handshake*>(BIO_get_data(bio))->Read(bio, into, size);
      });
      BIO_meth_set_write(made, [](BIO* bio, const char* from, int size) {
        return static_cast<Handshake*>(BIO_get_data(bio))->Write(bio, from, size);
      });
      BIO_meth_set_ctrl(made,
                        [](BIO*, int command, long, void*) -> long { return command == BIO_CTRL_FLUSH; });
      return made;
    }();
    return method;
  }

  int Read(BIO* bio, char* into, int size) {
    BIO_clear_retry_flags(bio);
    if (earlyRead_ < early_.size()) {
      const std::size_t count = std::min(early_.size() - earlyRead_, std::size_t(size));
      std::memcpy(into, early_.data() + earlyRead_, count);
      earlyRead_ += count;
      return int(count);
    }
    const ssize_t count = recv(descriptor_, into, size, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) BIO_set_retry_read(bio);
    return int(count);
  }

  int Write(BIO* bio, const char* from, int size) {
    BIO_clear_retry_flags(bio);
    const ssize_t count = send(descriptor_, from, size, MSG_NOSIGNAL);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) BIO_set_retry_write(bio);
    return int(count);
  }

  void Step() {
    ERR_clear_error();
    const int result = SSL_do_handshake(ssl_);
    if (result == 1) return Finish(true);
    switch (SSL_get_error(ssl_, result)) {
      case SSL_ERROR_WANT_READ: return Await(asio::posix::stream_descriptor::wait_read);
      case SSL_ERROR_WANT_WRITE: return Await(asio::posix::stream_descriptor::wait_write);
      default: return Finish(false);
    }
  }

  void Await(asio::posix::stream_descriptor::wait_type type) {
    socket_.async_wait(type, [self = shared_from_this()](error_code error) {
      if (error) return self->Finish(false);
      self->Step();
    });
  }

  void Finish(bool shaken) {
    if (std::exchange(finished_, true)) return;
    deadline_.cancel();
    socket_.release();
    // The client cannot have sent anything after its part of the handshake before it had the server's.
    if (!shaken || earlyRead_ < early_.size()) {
      close(descriptor_);
      SSL_free(ssl_);
      asio::post(home_, [done = std::move(done_)] { done(nullptr, -1); });
      return;
    }
    // The stream that takes over puts a BIO of its own in place of this one, which points here.
    asio::post(home_,
               [done = std::move(done_), ssl = ssl_, descriptor = descriptor_] { done(ssl, descriptor); });
  }

  asio::posix::stream_descriptor socket_;
  asio::steady_timer deadline_;
  asio::io_context& home_;
  SSL* ssl_;
  int descriptor_;
  std::string early_;
  std::size_t earlyRead_ = 0;
  Handshakes::Done done_;
  bool finished_ = false;
};

}  // namespace

struct Handshakes::Lane {
  asio::io_context io{1};
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  std::thread thread{[this] {
    // Under load, the serving thread goes first.
    setpriority(PRIO_PROCESS, gettid(), 10);
    io.run();
  }};

  ~Lane() {
    work.reset();
    io.stop();
    thread.join();
  }
};

Handshakes::Handshakes(asio::io_context& home, SSL_CTX* tls, int threads) : home_(home), tls_(tls) {
  for (int i = 0; i < threads; ++i) lanes_.push_back(std::make_unique<Lane>());
}

Handshakes::~Handshakes() = default;

void Handshakes::Start(int descriptor, std::string early, std::chrono::steady_clock::time_point deadline,
                       Done done) {
  SSL* ssl = SSL_new(tls_);
  const int flags = fcntl(descriptor, F_GETFL);
  if (!ssl || flags < 0 || fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) < 0) {
    if (ssl) SSL_free(ssl);
    close(descriptor);
    return asio::post(home_, [done = std::move(done)] { done(nullptr, -1); });
  }
  Lane& lane = *lanes_[next_++ % lanes_.size()];
  asio::post(lane.io, [&lane, &home = home_, ssl, descriptor, early = std::move(early), deadline,
                       done = std::move(done)]() mutable {
    std::make_shared<Handshake>(lane.io, home, ssl, descriptor, std::move(early), deadline, std::move(done))
        ->Start();
  });
}

}  // namespace tavomi::server
