#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>

#include "server/Wire.h"
#include "support/Cluster.h"
#include "support/Postgres.h"

// What several processes must do alike through a restart of PostgreSQL and under many writers: every
// listener on every process hears every change, in the one order.
namespace tavomi::test {
namespace {

using namespace std::chrono_literals;

std::string Profile(const std::string& account) { return "Users/UserProfiles/" + account; }

/// A connection of an account that has signed up on another.
std::unique_ptr<Wire> Resumed(const ServerProcess& server, const std::string& token) {
  auto wire = std::make_unique<Wire>(server);
  wire->Call("account.resume", {{"token", token}});
  return wire;
}

/// Starts listener `id` on `path`, and gives its first value.
Json Listen(Wire& wire, int id, const std::string& path) {
  wire.Call("db.listen", {{"path", path}, {"listener", id}});
  const Json event = wire.NextEvent();
  EXPECT_EQ(event["listener"], id);
  return event["value"];
}

/// What a listener heard of the host's mailbox and presence, after their first values.
struct Heard {
  std::vector<std::string> messages;
  std::vector<std::string> presence;
  /// Whether its connection ended before the last message.
  bool closed = false;
};

constexpr int kMailbox = 1;
constexpr int kPresence = 2;
const std::string kLast = "last";

/// Listens until the mailbox says `kLast` or the connection ends.
Heard HearUntilLast(Wire& wire) {
  Heard heard;
  for (;;) {
    const Json event = wire.NextEvent();
    if (event.is_null()) {
      heard.closed = true;
      return heard;
    }
    if (!event["value"].is_string()) continue;
    const std::string value = event["value"];
    if (event["listener"] == kPresence) {
      heard.presence.push_back(value);
    } else if (value == kLast) {
      return heard;
    } else {
      heard.messages.push_back(value);
    }
  }
}

/// The messages that were sent, in their order, and whether each was acknowledged.
struct Sent {
  std::vector<std::string> messages;
  std::vector<bool> acknowledged;
  std::string lastPresence;
};

/// Checks that `heard` is in the order in which the messages were sent, and misses none that was
/// acknowledged before the last that it heard: all of them where the connection lasted.
void ExpectWithoutGap(const Sent& sent, const Heard& heard, const std::string& where) {
  std::size_t at = 0;
  for (const std::string& message : heard.messages) {
    const auto found =
        std::find(sent.messages.begin() + static_cast<std::ptrdiff_t>(at), sent.messages.end(), message);
    ASSERT_NE(found, sent.messages.end()) << where << " heard " << message << " out of its order";
    const auto index = static_cast<std::size_t>(found - sent.messages.begin());
    for (std::size_t skipped = at; skipped < index; ++skipped)
      EXPECT_FALSE(sent.acknowledged[skipped]) << where << " missed " << sent.messages[skipped];
    at = index + 1;
  }
  if (heard.closed) return;
  for (std::size_t skipped = at; skipped < sent.messages.size(); ++skipped)
    EXPECT_FALSE(sent.acknowledged[skipped]) << where << " missed " << sent.messages[skipped];
}

void RestartMidStream(Postgres::Shutdown shutdown) {
  Postgres own;
  const std::string database = own.NewDatabase();
  std::vector<std::unique_ptr<ServerProcess>> servers;
  for (int i = 0; i < 3; ++i)
    servers.push_back(std::make_unique<ServerProcess>(std::vector<std::string>{"--database", database}));
  const std::string room = "Versus/Rooms/restarted";
  const std::string mailbox = room + "/Messages/HostMessages";
  Wire host(*servers[0]);
  host.SignUp().HostRoom(room);
  const std::string presence = Profile(host.id) + "/presence";
  Wire guest(*servers[1]);
  guest.SignUp().Set(room + "/Users/Client", guest.id);
  // The guest listens on every process.
  std::vector<std::unique_ptr<Wire>> listeners;
  for (const auto& server : servers) {
    listeners.push_back(Resumed(*server, guest.token));
    EXPECT_EQ(Listen(*listeners.back(), kMailbox, mailbox), nullptr);
    EXPECT_EQ(Listen(*listeners.back(), kPresence, presence), "Offline");
  }
  std::vector<Heard> heard(listeners.size());
  std::vector<std::thread> hearing;
  for (std::size_t i = 0; i < listeners.size(); ++i)
    hearing.emplace_back([&, i] { heard[i] = HearUntilLast(*listeners[i]); });

  // The host writes its mailbox every 20 ms and flips its presence every 10 ms, through the restart.
  Sent sent;
  std::atomic<bool> writing = true;
  std::thread writer([&] {
    for (int i = 0; writing; ++i) {
      const std::string value = i % 2 == 0 ? "Online" : "Offline";
      if (host.Try("db.set", {{"path", presence}, {"value", value}}) == "ok") sent.lastPresence = value;
      if (i % 2 == 0) {
        sent.messages.push_back("message " + std::to_string(i / 2));
        const std::string answer = host.Try("db.set", {{"path", mailbox}, {"value", sent.messages.back()}});
        sent.acknowledged.push_back(answer == "ok");
        if (answer == "closed") return;
      }
      std::this_thread::sleep_for(10ms);
    }
    // Once PostgreSQL is back, the last writes go through: a write that failed may have been made too.
    for (const auto& [path, value] : {std::pair{presence, "Online"}, std::pair{mailbox, kLast.c_str()}}) {
      for (int tries = 0; host.Try("db.set", {{"path", path}, {"value", value}}) != "ok"; ++tries) {
        ASSERT_LT(tries, 100);
        std::this_thread::sleep_for(100ms);
      }
    }
    sent.lastPresence = "Online";
  });
  std::this_thread::sleep_for(1s);
  own.Restart(300ms, shutdown);
  std::this_thread::sleep_for(2s);
  writing = false;
  writer.join();
  for (std::thread& thread : hearing) thread.join();

  const int acknowledged =
      static_cast<int>(std::count(sent.acknowledged.begin(), sent.acknowledged.end(), true));
  EXPECT_GT(acknowledged, 20);
  for (std::size_t i = 0; i < heard.size(); ++i)
    ExpectWithoutGap(sent, heard[i], "the listener on process " + std::to_string(i + 1));

  if (shutdown == Postgres::Shutdown::Fast) {
    // Nobody lost a connection, and every process heard the same, presence too, as it stands last.
    for (std::size_t i = 0; i < heard.size(); ++i) {
      EXPECT_FALSE(heard[i].closed) << "process " << i + 1;
      EXPECT_EQ(heard[i].messages, heard[0].messages) << "process " << i + 1;
      EXPECT_EQ(heard[i].presence, heard[0].presence) << "process " << i + 1;
    }
    for (const auto& server : servers) {
      auto reader = Resumed(*server, guest.token);
      EXPECT_EQ(reader->Get(mailbox), kLast);
      EXPECT_EQ(reader->Get(presence), sent.lastPresence);
    }
    return;
  }
  // After a crash of PostgreSQL, what lived in memory is gone alike everywhere, every game reconnects, and
  // the processes carry on.
  for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_TRUE(heard[i].closed) << "process " << i + 1;
  std::vector<std::unique_ptr<Wire>> back;
  for (const auto& server : servers) {
    for (int tries = 0;; ++tries) {
      ASSERT_LT(tries, 100);
      back.push_back(std::make_unique<Wire>(*server));
      if (back.back()->Try("account.resume", {{"token", guest.token}}) == "ok") break;
      back.pop_back();
      std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(back.back()->Get(mailbox), nullptr);
    EXPECT_EQ(back.back()->Get(presence), "Offline");
  }
  Wire again(*servers[0]);
  again.Call("account.resume", {{"token", host.token}});
  again.id = host.id;
  again.HostRoom(room);
  back[2]->Call("db.set", {{"path", room + "/Users/Client"}, {"value", guest.id}});
  EXPECT_EQ(Listen(*back[2], kMailbox, mailbox), nullptr);
  again.Set(mailbox, "again");
  EXPECT_EQ(back[2]->NextEvent()["value"], "again");
}

TEST(Order, NoAcknowledgedMessageIsLostOverAFastRestartOfPostgres) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    RestartMidStream(Postgres::Shutdown::Fast);
  }
}

TEST(Order, ProcessesForgetAlikeOverACrashOfPostgres) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round + 1));
    RestartMidStream(Postgres::Shutdown::Immediate);
  }
}

TEST(Order, ListenersOfAStoredValueHearEveryWriteInOneOrder) {
  Cluster cluster;
  Wire first(cluster[0]);
  first.SignUp();
  const std::string won = Profile(first.id) + "/UserData/Won";
  auto second = Resumed(cluster[1], first.token);
  std::vector<std::unique_ptr<Wire>> listeners;
  for (int i = 0; i < 3; ++i) {
    listeners.push_back(Resumed(cluster[i], first.token));
    EXPECT_EQ(Listen(*listeners.back(), 1, won), nullptr);
  }
  // Two connections of one account, on two processes, each send their writes without waiting.
  constexpr int kWrites = 300;
  for (int i = 0; i < kWrites; ++i) {
    first.Send("db.update", {{"path", Profile(first.id) + "/UserData"}, {"children", {{"Won", 1000 + i}}}});
    second->Send("db.update", {{"path", Profile(first.id) + "/UserData"}, {"children", {{"Won", 2000 + i}}}});
  }
  for (int i = 0; i < kWrites; ++i) {
    EXPECT_FALSE(first.Answer().contains("error"));
    EXPECT_FALSE(second->Answer().contains("error"));
  }
  std::vector<std::vector<int>> heard(listeners.size());
  for (std::size_t i = 0; i < listeners.size(); ++i) {
    while (heard[i].size() < 2 * kWrites) {
      const Json event = listeners[i]->NextEvent();
      ASSERT_FALSE(event.is_null());
      heard[i].push_back(event["value"]);
    }
  }
  // Each write's own value, once, in each connection's order, and in one order for all.
  for (std::size_t i = 0; i < heard.size(); ++i) {
    SCOPED_TRACE("the listener on process " + std::to_string(i + 1));
    EXPECT_EQ(std::set<int>(heard[i].begin(), heard[i].end()).size(), 2 * kWrites);
    std::vector<int> firsts;
    std::vector<int> seconds;
    for (const int value : heard[i]) (value < 2000 ? firsts : seconds).push_back(value);
    EXPECT_TRUE(std::is_sorted(firsts.begin(), firsts.end()));
    EXPECT_TRUE(std::is_sorted(seconds.begin(), seconds.end()));
    EXPECT_EQ(heard[i], heard[0]);
    EXPECT_EQ(listeners[i]->Get(won), heard[0].back());
  }
}

TEST(Order, TheRecordOfTheOrderKeepsOnlyWhatAProcessMayLack) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  Cluster cluster;
  Wire host(cluster[0]);
  host.SignUp().HostRoom("Versus/Rooms/recorded");
  for (int i = 0; i < 300; ++i) host.Set("Versus/Rooms/recorded/Messages/HostMessages", i);
  PostgresLink link(cluster[0].Database());
  // Every process beats with the place that it has reached, and what lies below all of them goes.
  int left = 0;
  for (int tries = 0; (left = std::stoi(link.Run("SELECT count(*) FROM memory_changes"))) > 5; ++tries) {
    ASSERT_LT(tries, 50) << left << " changes are still kept";
    std::this_thread::sleep_for(100ms);
  }
}

TEST(Order, AProcessThatJoinsAgainServesItsPlayersMeanwhile) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the PostgreSQL of ctest's cluster label";
  const std::string database = Postgres::Shared().NewDatabase();
  PostgresLink link(database);
  link.Run("CREATE ROLE joining_again SUPERUSER LOGIN");
  // A process whose connection for the order has ended is dead after 2 seconds, and one that is frozen
  // after 4.
  ServerProcess first({"--database", database, "--silence-seconds", "8"});
  ServerProcess second({"--database", database, "--silence-seconds", "8"});
  ServerProcess third({"--database", database + " user=joining_again", "--silence-seconds", "8"});
  Wire ann(second);
  const std::string presence = Profile(ann.SignUp().id) + "/presence";
  ann.Set(presence, "Online");
  // The third is away for long enough to be taken for dead, and so joins again as a new process.
  link.Run("ALTER ROLE joining_again NOLOGIN");
  link.Run("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity WHERE usename = 'joining_again'");
  std::this_thread::sleep_for(4s);
  // The first, which it asks for a copy first, answers nothing, so that the third waits 2 seconds for it
  // before it asks the second.
  first.Freeze();
  link.Run("ALTER ROLE joining_again LOGIN");
  auto slowest = std::chrono::steady_clock::duration::zero();
  Json read;
  for (int tries = 0; read != "Online"; ++tries) {
    ASSERT_LT(tries, 100);
    const auto start = std::chrono::steady_clock::now();
    Wire bob(third);
    const std::string answer = bob.Try("account.resume", {{"token", ann.token}});
    slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    if (answer == "ok") {
      // This one waits for the copy.
      bob.Send("db.get", {{"path", presence}});
      read = bob.Answer()["result"];
    }
    std::this_thread::sleep_for(50ms);
  }
  first.Thaw();
  EXPECT_LT(slowest, 1s);
}

}  // namespace
}  // namespace tavomi::test
