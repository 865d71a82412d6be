#include <gtest/gtest.h>

#include <map>

#include "server/Service.h"
#include "server/Wire.h"

namespace tavomi::test {
namespace {

using server::Lane;
/// The answer's error, or "ok", and how many times a password was hashed for it.
using Cost = std::pair<std::string, int>;

/// Does the slow work at once, and counts it by lane.
struct CountingWorkers final : server::Workers {
  void Run(Lane lane, std::function<void()> work, std::function<void()> done) override {
    ++runs[lane];
    work();
    done();
  }

  std::map<Lane, int> runs;
};

struct Listener final : server::Peer {
  void Send(std::string_view message) override { last = Json::parse(message); }
  void SetPaused(bool) override {}
  void Close() override {}

  Json last;
};

// Were an unknown address answered without hashing, the time of the answer would tell which addresses have an
// account.
TEST(PasswordWork, AnUnknownAddressCostsAsMuchAsAWrongPassword) {
  const server::Options options{.passwordMemoryKib = 8};
  CountingWorkers workers;
  server::Service service(options, workers);
  const auto client = std::make_shared<Listener>();
  const auto session = service.Connect(client, "127.0.0.1");
  const auto ask = [&](const char* operation, const char* email, const char* password) {
    const int before = workers.runs[Lane::Passwords];
    service.Receive(session,
                    Json{{"id", 1}, {"op", operation}, {"email", email}, {"password", password}}.dump());
    return Cost(client->last.value("error", "ok"), workers.runs[Lane::Passwords] - before);
  };
  ASSERT_EQ(ask("account.signUp", "ann@example.org", "open sesame"), Cost("ok", 1));
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"ann@example.org", "open barley", "wrong-credentials"},
      // The first makes the hash that the next are checked against.
      {"bob@example.org", "open sesame", "wrong-credentials"},
      {"bob@example.org", "open sesame", "wrong-credentials"},
      {"cid@example.org", "open barley", "wrong-credentials"},
      {"ann@example.org", "open sesame", "ok"},
  };
  for (const auto& [email, password, answer] : cases) {
    EXPECT_EQ(ask("account.signIn", email, password), Cost(answer, 1)) << email << ' ' << password;
  }
  service.Disconnect(*session);
}

}  // namespace
}  // namespace tavomi::test
