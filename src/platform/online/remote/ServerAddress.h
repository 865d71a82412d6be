#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavomi {

struct ServerAddress {
  bool secure = false;
  std::string host;
  std::string port;

  /// Reads "http(s)://HOST[:PORT][/]", with a port from 1 to 65535; an IPv6 host stands in brackets.
  static std::optional<ServerAddress> Parse(std::string_view url);
};

}  // namespace tavomi
