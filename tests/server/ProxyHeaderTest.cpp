#include "server/net/ProxyHeader.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

namespace tavomi::server {
namespace {

using State = ProxyHeader::State;

const std::string kBinary{"\r\n\r\n\0\r\nQUIT\n", 12};

/// A binary header: its version and command, its family and protocol, and the bytes after its length.
std::string Binary(unsigned char command, unsigned char family, const std::string& rest) {
  return kBinary + char(command) + char(family) + char(rest.size() >> 8) + char(rest.size() & 0xFF) + rest;
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (const int value : values) bytes += char(value);
  return bytes;
}

// 192.0.2.7 port 51234 to 10.0.0.1 port 7453.
const std::string kInet = Bytes({192, 0, 2, 7, 10, 0, 0, 1, 0xC8, 0x22, 0x1D, 0x1D});
// 2001:db8::5 to 2001:db8::1.
const std::string kInet6 = Bytes({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5,  //
                                  0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1,  //
                                  0xC8, 0x22, 0x1D, 0x1D});

std::string Text(const ProxyAddress& address) {
  char text[INET6_ADDRSTRLEN] = {};
  inet_ntop(address.v6 ? AF_INET6 : AF_INET, address.bytes.data(), text, sizeof text);
  return text;
}

struct Case {
  const char* what;
  std::string bytes;
  State state;
  /// Of a complete header; the rest of `bytes` is the client's.
  std::size_t size = 0;
  /// Empty for the balancer's own.
  std::string source = "";
};

TEST(ProxyHeader, ReadsTheClientsAddressOrRefuses) {
  const std::string tcp4 = "PROXY TCP4 192.0.2.7 10.0.0.1 51234 7453\r\n";
  const std::string tcp6 = "PROXY TCP6 2001:db8::5 2001:db8::1 51234 7453\r\n";
  const std::string longest = "PROXY UNKNOWN " + std::string(91, 'x') + "\r\n";
  const Case cases[] = {
      {"text, IPv4", tcp4 + "GET / HTTP/1.1\r\n", State::Complete, tcp4.size(), "192.0.2.7"},
      {"text, IPv6", tcp6 + "\x16\x03\x01", State::Complete, tcp6.size(), "2001:db8::5"},
      {"text, IPv4 in IPv6", "PROXY TCP6 ::ffff:192.0.2.7 ::1 0 65535\r\n", State::Complete, 41,
       "::ffff:192.0.2.7"},
      {"text, unknown", "PROXY UNKNOWN\r\nGET", State::Complete, 15},
      {"text, unknown with addresses", "PROXY UNKNOWN ::1 ::2 1 2\r\n", State::Complete, 27},
      {"text, the longest", longest, State::Complete, 107},
      {"text, truncated", tcp4.substr(0, 30), State::Incomplete},
      {"text, no end within its length", longest.substr(0, 105) + "xx", State::Invalid},
      {"text, ends beyond its length", longest.substr(0, 105) + "x\r\n", State::Invalid},
      {"text, without its carriage return", "PROXY TCP4 192.0.2.7 10.0.0.1 51234 7453\n", State::Invalid},
      {"text, address out of range", "PROXY TCP4 192.0.2.256 10.0.0.1 51234 7453\r\n", State::Invalid},
      {"text, IPv6 said to be IPv4", "PROXY TCP4 2001:db8::5 10.0.0.1 51234 7453\r\n", State::Invalid},
      {"text, bad target address", "PROXY TCP4 192.0.2.7 10.0.0 51234 7453\r\n", State::Invalid},
      {"text, port out of range", "PROXY TCP4 192.0.2.7 10.0.0.1 65536 7453\r\n", State::Invalid},
      {"text, port not a number", "PROXY TCP4 192.0.2.7 10.0.0.1 -1 7453\r\n", State::Invalid},
      {"text, two blanks", "PROXY TCP4 192.0.2.7  10.0.0.1 51234 7453\r\n", State::Invalid},
      {"text, a word too many", "PROXY TCP4 192.0.2.7 10.0.0.1 51234 7453 1\r\n", State::Invalid},
      {"text, a word too few", "PROXY TCP4 192.0.2.7 10.0.0.1 51234\r\n", State::Invalid},
      {"text, unknown protocol", "PROXY UDP4 192.0.2.7 10.0.0.1 51234 7453\r\n", State::Invalid},
      {"text, nothing", "PROXY \r\n", State::Invalid},
      {"text, a byte of zero", std::string("PROXY TCP4 192.0.2.7\0 10.0.0.1 1 2\r\n", 37), State::Invalid},

      {"binary, IPv4", Binary(0x21, 0x11, kInet) + "GET", State::Complete, 28, "192.0.2.7"},
      {"binary, IPv6", Binary(0x21, 0x21, kInet6), State::Complete, 52, "2001:db8::5"},
      {"binary, extensions after the addresses", Binary(0x21, 0x11, kInet + Bytes({4, 0, 1, 0})),
       State::Complete, 32, "192.0.2.7"},
      {"binary, local", Binary(0x20, 0x00, ""), State::Complete, 16},
      {"binary, local with addresses", Binary(0x20, 0x11, kInet), State::Complete, 28},
      {"binary, unspecified family", Binary(0x21, 0x00, ""), State::Complete, 16},
      {"binary, local socket", Binary(0x21, 0x31, std::string(216, '\0')), State::Complete, 232},
      {"binary, truncated signature", kBinary.substr(0, 7), State::Incomplete},
      {"binary, truncated addresses", Binary(0x21, 0x11, kInet).substr(0, 20), State::Incomplete},
      {"binary, longer than allowed", Binary(0x21, 0x11, kInet + std::string(kMaxProxyHeaderBytes, '\0')),
       State::Invalid},
      {"binary, said to be longer than allowed", kBinary + Bytes({0x21, 0x11, 0xFF, 0xFF}), State::Invalid},
      {"binary, version 1", Binary(0x11, 0x11, kInet), State::Invalid},
      {"binary, unknown command", Binary(0x22, 0x11, kInet), State::Invalid},
      {"binary, unknown family", Binary(0x21, 0x41, kInet), State::Invalid},
      {"binary, datagrams", Binary(0x21, 0x12, kInet), State::Invalid},
      {"binary, IPv4 too short", Binary(0x21, 0x11, kInet.substr(0, 11)), State::Invalid},
      {"binary, IPv6 too short", Binary(0x21, 0x21, kInet), State::Invalid},
      {"binary, bad signature", "\r\n\r\n\0\r\nQUIT\r" + Binary(0x21, 0x11, kInet).substr(12),
       State::Invalid},

      {"nothing yet", "", State::Incomplete},
      {"a request without a header", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", State::Invalid},
      {"a header in small letters", "proxy TCP4 192.0.2.7 10.0.0.1 51234 7453\r\n", State::Invalid},
      {"the start of a request", "P", State::Incomplete},
      {"a request after a P", "PUT / HTTP/1.1\r\n", State::Invalid},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const ProxyHeader header = ParseProxyHeader(test.bytes);
    ASSERT_EQ(header.state, test.state);
    if (test.state != State::Complete) continue;
    EXPECT_EQ(header.size, test.size);
    EXPECT_EQ(header.source ? Text(*header.source) : "", test.source);
    // Nothing less than the whole header will do, whichever way the bytes arrive.
    for (std::size_t size = 0; size < test.size; ++size) {
      EXPECT_EQ(ParseProxyHeader(std::string_view(test.bytes).substr(0, size)).state, State::Incomplete)
          << size << " bytes";
    }
  }
}

}  // namespace
}  // namespace tavomi::server
