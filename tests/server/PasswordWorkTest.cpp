#include <gtest/gtest.h>

#include <deque>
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

/// Keeps the slow work until the test lets it run.
struct HeldWorkers final : server::Workers {
  void Run(Lane, std::function<void()> work, std::function<void()> done) override {
    held.emplace_back(std::move(work), std::move(done));
  }
  void RunNext() {
    auto [work, done] = std::move(held.front());
    held.pop_front();
    work();
    done();
  }

  std::deque<std::pair<std::function<void()>, std::function<void()>>> held;
};

TEST(PasswordWork, AFloodFromOneAddressHoldsUpOnlyItselfAndNobodyWaitsForAClosedConnection) {
  const server::Options options{.passwordMemoryKib = 8};
  HeldWorkers workers;
  server::Service service(options, workers);
  struct Client {
    std::shared_ptr<Listener> peer = std::make_shared<Listener>();
    std::shared_ptr<server::Session> session;
    std::string Answer() const { return peer->last.is_null() ? "" : peer->last.value("error", "ok"); }
  };
  const auto signIn = [&](const char* address) {
    Client client;
    client.session = service.Connect(client.peer, address);
    service.Receive(
        client.session,
        Json{{"id", 1}, {"op", "account.signIn"}, {"email", "ann@example.org"}, {"password", "guess"}}
            .dump());
    return client;
  };
  std::vector<Client> flood;
  for (int i = 0; i < 20; ++i) flood.push_back(signIn("10.0.0.1"));
  // Two are hashed at once and eight wait; the rest are turned away at once.
  EXPECT_EQ(workers.held.size(), 2);
  EXPECT_EQ(std::ranges::count_if(flood, [](const Client& c) { return c.Answer() == "too-many-attempts"; }),
            10);

  const Client honest = signIn("10.0.0.2"), later = signIn("10.0.0.3");
  workers.RunNext();
  workers.RunNext();
  // The flood's next waited for longer, but has had its turns lately.
  EXPECT_EQ(honest.Answer(), "");
  workers.RunNext();
  workers.RunNext();
  EXPECT_EQ(honest.Answer(), "wrong-credentials");
  EXPECT_EQ(later.Answer(), "wrong-credentials");

  // The flood's connections close: what they still wait for is dropped, and the next address goes at once.
  for (const Client& client : flood) service.Disconnect(*client.session);
  while (!workers.held.empty()) workers.RunNext();
  const Client after = signIn("10.0.0.4");
  ASSERT_EQ(workers.held.size(), 1);
  workers.RunNext();
  EXPECT_EQ(after.Answer(), "wrong-credentials");
  EXPECT_EQ(std::ranges::count_if(flood, [](const Client& c) { return c.Answer() == "wrong-credentials"; }),
            2);
  for (const Client* client : {&honest, &later, &after}) service.Disconnect(*client->session);
}

}  // namespace
}  // namespace tavomi::test
