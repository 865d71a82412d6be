#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavomi::server {

/// The longest header that a connection may begin with: room for the addresses and some extensions.
constexpr std::size_t kMaxProxyHeaderBytes = 1024;

/// A client's network address, as a load balancer tells it.
struct ProxyAddress {
  bool v6 = false;
  /// An IPv4 address takes the first four.
  std::array<unsigned char, 16> bytes{};
  bool operator==(const ProxyAddress&) const = default;
};

/// What the PROXY header at the start of a connection says, in its text form (version 1) or its binary one
/// (version 2).
struct ProxyHeader {
  enum class State { Incomplete, Invalid, Complete };
  State state = State::Incomplete;
  /// Its bytes, once complete; what follows is the client's.
  std::size_t size = 0;
  /// None for a connection of the balancer's own (LOCAL, UNKNOWN, or no address of the internet's).
  std::optional<ProxyAddress> source;
};

/// Reads the header from the first bytes of a connection. Incomplete while they could still become one, of at
/// most `kMaxProxyHeaderBytes`.
ProxyHeader ParseProxyHeader(std::string_view bytes);

}  // namespace tavomi::server
