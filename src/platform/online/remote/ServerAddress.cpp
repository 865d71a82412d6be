#include "platform/online/remote/ServerAddress.h"

#include <string>

namespace tavomi {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
  const bool secure = url.starts_with("https://");
  if (!secure && !url.starts_with("http://")) return std::nullopt;
  std::string_view host = url.substr(url.find("//") + 2);
  if (host.ends_with('/')) host.remove_suffix(1);

  std::string_view port = secure ? "443" : "80";
  if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (host.empty() || host.find_first_of("/@?# ") != host.npos) return std::nullopt;
  // The resolver would take a larger number modulo 65536, and a name as a service's.
  if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != port.npos)
    return std::nullopt;
  if (const int number = std::stoi(std::string(port)); number < 1 || number > 65535) return std::nullopt;
  return ServerAddress{secure, std::string(host), std::string(port)};
}

}  // namespace tavomi
