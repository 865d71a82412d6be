#pragma once

#include <openssl/ssl.h>

#include <boost/asio/io_context.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace tavomi::server {

/// TLS handshakes, on threads of their own: the signature and the key exchange of each cost far more than
/// anything a connection asks for later, and the serving thread must not wait for a stranger's.
class Handshakes {
 public:
  /// The handshake and the socket, or a null handshake when it failed or took too long; the socket is
  /// closed then.
  using Done = std::function<void(SSL* handshake, int descriptor)>;

  Handshakes(boost::asio::io_context& home, SSL_CTX* tls, int threads);
  ~Handshakes();
  Handshakes(const Handshakes&) = delete;
  Handshakes& operator=(const Handshakes&) = delete;

  /// Takes over `descriptor`, a connected socket, and `early`, what was read from it already. `done` runs on
  /// the home thread, and owns what it gets.
  void Start(int descriptor, std::string early, std::chrono::steady_clock::time_point deadline, Done done);

 private:
  struct Lane;

  boost::asio::io_context& home_;
  SSL_CTX* tls_;
  std::vector<std::unique_ptr<Lane>> lanes_;
  std::size_t next_ = 0;
};

}  // namespace tavomi::server
