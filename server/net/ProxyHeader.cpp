#include "server/net/ProxyHeader.h"

#include <arpa/inet.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tavomi::server {
namespace {

using State = ProxyHeader::State;

constexpr std::string_view kTextStart = "PROXY ";
/// A line of text, with its "\r\n", is never longer.
constexpr std::size_t kMaxTextBytes = 107;
constexpr std::string_view kBinaryStart{"\r\n\r\n\0\r\nQUIT\n", 12};
constexpr std::size_t kBinaryFixedBytes = 16;
constexpr unsigned kVersion2 = 0x2;
constexpr unsigned kLocal = 0x0, kProxy = 0x1;
constexpr unsigned kUnspecified = 0x0, kInet = 0x1, kInet6 = 0x2, kUnix = 0x3;
constexpr unsigned kStream = 0x1;
/// Both addresses and both ports.
constexpr std::size_t kInetBytes = 12, kInet6Bytes = 36;

ProxyHeader Incomplete() { return {}; }
ProxyHeader Invalid() { return {.state = State::Invalid}; }
ProxyHeader Complete(std::size_t size, std::optional<ProxyAddress> source = std::nullopt) {
  return {.state = State::Complete, .size = size, .source = source};
}

unsigned char Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

/// Splits at single blanks.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0;;) {
    const std::size_t blank = line.find(' ', at);
    words.push_back(line.substr(at, blank - at));
    if (blank == line.npos) return words;
    at = blank + 1;
  }
}

std::optional<ProxyAddress> TextAddress(std::string_view text, bool v6) {
  ProxyAddress address{.v6 = v6};
  // A byte of zero would end the text early.
  if (text.find('\0') != text.npos) return std::nullopt;
  const std::string terminated(text);
  if (inet_pton(v6 ? AF_INET6 : AF_INET, terminated.c_str(), address.bytes.data()) != 1) return std::nullopt;
  return address;
}

bool IsPort(std::string_view text) {
  if (text.empty() || text.size() > 5 ||
      !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::stoi(std::string(text)) <= 65535;
}

ProxyHeader ParseText(std::string_view bytes) {
  const std::size_t newline = bytes.substr(0, kMaxTextBytes).find('\n');
  if (newline == bytes.npos) return bytes.size() < kMaxTextBytes ? Incomplete() : Invalid();
  if (bytes[newline - 1] != '\r') return Invalid();
  const std::string_view line = bytes.substr(kTextStart.size(), newline - 1 - kTextStart.size());
  // A balancer that does not know the client's protocol may write anything after this word.
  if (line == "UNKNOWN" || line.starts_with("UNKNOWN ")) return Complete(newline + 1);
  const std::vector<std::string_view> words = Words(line);
  if (words.size() != 5 || (words[0] != "TCP4" && words[0] != "TCP6")) return Invalid();
  const bool v6 = words[0] == "TCP6";
  const std::optional<ProxyAddress> source = TextAddress(words[1], v6);
  if (!source || !TextAddress(words[2], v6) || !IsPort(words[3]) || !IsPort(words[4])) return Invalid();
  return Complete(newline + 1, source);
}

ProxyHeader ParseBinary(std::string_view bytes) {
  if (bytes.size() < kBinaryFixedBytes) return Incomplete();
  const unsigned versionAndCommand = Byte(bytes, 12);
  const unsigned family = Byte(bytes, 13) >> 4;
  const unsigned protocol = Byte(bytes, 13) & 0xF;
  const std::size_t length = std::size_t{Byte(bytes, 14)} << 8 | Byte(bytes, 15);
  const std::size_t size = kBinaryFixedBytes + length;
  const unsigned command = versionAndCommand & 0xF;
  if (versionAndCommand >> 4 != kVersion2 || (command != kLocal && command != kProxy)) return Invalid();
  if (size > kMaxProxyHeaderBytes) return Invalid();
  if (bytes.size() < size) return Incomplete();
  // A health check's, whatever else it says.
  if (command == kLocal) return Complete(size);
  if (family == kUnspecified || family == kUnix) return Complete(size);
  if (family != kInet && family != kInet6) return Invalid();
  const bool v6 = family == kInet6;
  if (protocol != kStream || length < (v6 ? kInet6Bytes : kInetBytes)) return Invalid();
  ProxyAddress source{.v6 = v6};
  std::copy_n(bytes.begin() + kBinaryFixedBytes, v6 ? 16 : 4, source.bytes.begin());
  return Complete(size, source);
}

}  // namespace

ProxyHeader ParseProxyHeader(std::string_view bytes) {
  for (const std::string_view start : {kTextStart, kBinaryStart}) {
    const std::size_t common = std::min(bytes.size(), start.size());
    if (bytes.substr(0, common) != start.substr(0, common)) continue;
    if (bytes.size() < start.size()) return Incomplete();
    return start == kTextStart ? ParseText(bytes) : ParseBinary(bytes);
  }
  return Invalid();
}

}  // namespace tavomi::server
