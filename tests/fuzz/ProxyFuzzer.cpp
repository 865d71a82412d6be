/*
 * Parses arbitrary bytes and aborts when the result breaks a promise about the header's length.
 */
#include <cstdlib>
#include <string_view>

#include "server/net/ProxyHeader.h"

using namespace tavomi::server;

/// Insists that a header is read from its own bytes alone, within its bound, whatever follows it.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ProxyHeader header = ParseProxyHeader(bytes);
  // Asking for more at the bound would keep a caller waiting without limit.
  if (header.state == ProxyHeader::State::Incomplete && size >= kMaxProxyHeaderBytes) std::abort();
  if (header.state != ProxyHeader::State::Complete) return 0;
  // Ruling out 0 here also keeps the subtraction below from wrapping around.
  if (header.size == 0 || header.size > size || header.size > kMaxProxyHeaderBytes) std::abort();
  const ProxyHeader alone = ParseProxyHeader(bytes.substr(0, header.size));
  if (alone.state != header.state || alone.size != header.size || alone.source != header.source) std::abort();
  // One byte less must not suffice, which proves the reported size exact.
  if (ParseProxyHeader(bytes.substr(0, header.size - 1)).state != ProxyHeader::State::Incomplete)
    std::abort();
  return 0;
}
