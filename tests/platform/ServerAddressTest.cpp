#include "platform/online/remote/ServerAddress.h"

#include <gtest/gtest.h>

namespace tavomi {
namespace {

TEST(ServerAddress, TakesOnlyAPortThatCanBe) {
  const struct {
    const char* url;
    const char* port;  // Nothing for a refused address.
  } cases[] = {
      {"http://127.0.0.1:7453", "7453"},
      {"https://play.example.org", "443"},
      {"http://[::1]:1/", "1"},
      {"https://play.example.org:65535", "65535"},
      {"http://127.0.0.1:0", nullptr},
      {"http://127.0.0.1:65536", nullptr},
      {"http://127.0.0.1:87536", nullptr},
      {"http://127.0.0.1:4294967297", nullptr},
      {"http://127.0.0.1:http", nullptr},
      {"http://127.0.0.1:-1", nullptr},
      {"http://127.0.0.1:", nullptr},
  };
  for (const auto& [url, port] : cases) {
    const auto address = ServerAddress::Parse(url);
    if (port == nullptr) {
      EXPECT_FALSE(address) << url;
    } else {
      ASSERT_TRUE(address) << url;
      EXPECT_EQ(address->port, port) << url;
    }
  }
}

}  // namespace
}  // namespace tavomi
