#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <list>
#include <thread>

#include "server/Wire.h"
#include "support/Cluster.h"
#include "support/Postgres.h"

namespace tavomi::test {
namespace {

using namespace std::chrono_literals;

const std::string kRoom = "Versus/Rooms/k";
const std::string kHostMailbox = kRoom + "/Messages/HostMessages";

std::string PresenceOf(const Wire& user) { return "Users/UserProfiles/" + user.id + "/presence"; }

void GoOnline(Wire& user) {
  user.Call("db.onDisconnect", {{"path", PresenceOf(user)}, {"value", "Offline"}});
  user.Set(PresenceOf(user), "Online");
}

/// How long the servers wait for a client that has gone quiet, or for a process that has.
constexpr int kSilenceSeconds = 4;
/// What a busy machine may add to that before the values that a connection leaves behind are written.
constexpr auto kSilenceSlack = std::chrono::seconds(3);

/// Waits for the listener's event that gives `value`, and tells how long that took since `since`.
std::chrono::steady_clock::duration AwaitValue(Wire& listener, const Json& value,
                                               std::chrono::steady_clock::time_point since) {
  for (Json event; !(event = listener.NextEvent()).is_null();) {
    if (event["value"] == value) return std::chrono::steady_clock::now() - since;
  }
  ADD_FAILURE() << "the connection ended before the value " << value << " came";
  return {};
}

void Meet(Wire& host, Wire& guest) {
  host.SignUp().HostRoom(kRoom);
  guest.SignUp().Set(kRoom + "/Users/Client", guest.id);
  guest.Listen(kHostMailbox);
}

TEST(Server, TellsTheTimeAndStopsCleanly) {
  ServerProcess server;
  Wire host(server), guest(server);
  Meet(host, guest);
  const std::string response = Browse(server, "/stamp");
  EXPECT_NEAR(std::stoll(response.substr(response.rfind('\n'))) / 1000, std::time(nullptr), 600);
  EXPECT_THAT(Browse(server, "/nowhere"), testing::StartsWith("HTTP/1.1 404"));
  EXPECT_EQ(server.Stop(), 0);
}

TEST(Server, OneOfFiftySimultaneousClaimsWins) {
  for (const bool balanced : {false, true}) {
    SCOPED_TRACE(balanced ? "through a balancer" : "straight to the servers");
    Cluster servers({.balanced = balanced});
    // The balancer, too, hands the servers one connection each in turn.
    const auto port = [&] { return balanced ? servers.BalancerPort() : servers.Next().Port(); };
    const std::string slot = kRoom + "/Users/Client";
    Wire host(port());
    host.SignUp().HostRoom(kRoom);
    std::list<Wire> watchers;
    for (int i = 0; i < servers.Size(); ++i)
      EXPECT_EQ(watchers.emplace_back(port()).SignUp().Listen(slot), "");
    std::list<Wire> rivals;
    for (int i = 0; i < 50; ++i) rivals.emplace_back(port()).SignUp();
    for (int i = 0; i < servers.Size(); ++i) servers[i].Freeze();
    for (Wire& rival : rivals) rival.Send("db.swap", {{"path", slot}, {"expected", ""}, {"value", rival.id}});
    for (int i = 0; i < servers.Size(); ++i) servers[i].Thaw();

    std::vector<Json> results;
    for (Wire& rival : rivals) results.push_back(rival.Answer()["result"]);
    const Json winner = host.Get(slot);
    EXPECT_EQ(std::ranges::count(results, Json{{"swapped", true}, {"value", winner}}), 1);
    EXPECT_EQ(std::ranges::count(results, Json{{"swapped", false}, {"value", winner}}), 49);
    // Every process heard of the winner, and of nobody else before the winner leaves.
    const auto won = std::ranges::find(rivals, winner.get<std::string>(), &Wire::id);
    ASSERT_NE(won, rivals.end());
    won->Set(slot, "d");
    for (Wire& watcher : watchers) {
      EXPECT_EQ(watcher.NextEvent()["value"], winner);
      EXPECT_EQ(watcher.NextEvent()["value"], "d");
    }
  }
}

TEST(Server, EveryWriteArrivesInOrderEvenAnEqualOne) {
  // The players are on two processes where there are several, and both write at once: the host sends
  // without waiting, the guest as fast as it is answered.
  Cluster servers;
  Wire host(servers[0]), guest(servers[1]);
  Meet(host, guest);
  host.Listen(kRoom + "/Messages/ClientMessages");
  constexpr int kCount = 1000;
  std::thread hostWrites([&] {
    for (int i = 0; i < kCount; ++i) host.Send("db.set", {{"path", kHostMailbox}, {"value", {"S", i / 2}}});
    for (int i = 0; i < kCount; ++i) EXPECT_FALSE(host.Answer().contains("error"));
  });
  for (int i = 0; i < kCount; ++i) guest.Set(kRoom + "/Messages/ClientMessages", {"C", i / 2});
  hostWrites.join();
  host.Send("db.set", {{"path", kRoom}});
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(guest.NextEvent()["value"], Json({"S", i / 2}));
  for (int i = 0; i < kCount; ++i) ASSERT_EQ(host.NextEvent()["value"], Json({"C", i / 2}));
  for (Wire* player : {&guest, &host}) {
    const Json removal = player->NextEvent();
    EXPECT_EQ(removal["event"], "value");
    EXPECT_EQ(removal["value"], nullptr);
  }
}

TEST(Server, WritesDisconnectValuesOfAKilledClientUnlessCancelled) {
  ServerProcess server;
  Wire watcher(server), victim(server);
  GoOnline(victim.SignUp());
  victim.HostRoom(kRoom);
  victim.Call("db.onDisconnect", {{"path", kRoom + "/Users/Host"}, {"value", "d"}});
  victim.Call("db.cancelOnDisconnect", {{"path", kRoom + "/Users/Host"}});

  // The socket passes to a process of its own, which is then killed.
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  while (holder == 0) pause();
  victim.Close();
  EXPECT_EQ(watcher.SignUp().Listen(PresenceOf(victim)), "Online");
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(watcher.NextEvent()["value"], "Offline");
  EXPECT_EQ(watcher.Get(kRoom + "/Users/Host"), victim.id);
}

TEST(Server, WritesDisconnectValuesOfASilentClient) {
  ServerProcess server({"--silence-seconds", "6"});
  Wire watcher(server), silent(server);
  watcher.SignUp().Listen(PresenceOf(silent.SignUp()));
  GoOnline(silent);
  EXPECT_EQ(watcher.NextEvent()["value"], "Online");
  EXPECT_EQ(watcher.NextEvent()["value"], "Offline");
}

TEST(Server, AGamesNewConnectionEndsItsOldOneFirst) {
  ServerProcess server;
  Wire old(server), fresh(server);
  const Json hello{{"protocol", 1}, {"instance", "one game"}};
  old.Call("hello", hello);
  GoOnline(old.SignUp());
  fresh.Call("hello", hello);
  fresh.Call("account.resume", {{"token", old.token}});
  EXPECT_EQ(fresh.Get(PresenceOf(old)), "Offline");
  EXPECT_EQ(old.Try("ping"), "closed");
}

TEST(Server, WritesDisconnectValuesOnlyForTheAccountThatAskedForThem) {
  ServerProcess server;
  Wire watcher(server), bob(server);
  watcher.SignUp();
  bob.SignUp();
  for (const bool toBob : {false, true}) {
    SCOPED_TRACE(toBob ? "signed in as another" : "signed out");
    const Json hello{{"protocol", 1}, {"instance", toBob ? "switching" : "leaving"}};
    const std::string room = toBob ? "Versus/Rooms/b" : "Versus/Rooms/a";
    Wire ann(server);
    ann.Call("hello", hello);
    GoOnline(ann.SignUp());
    ann.HostRoom(room);
    ann.Call("db.onDisconnect", {{"path", room + "/Users/Host"}, {"value", "d"}});
    const std::string annId = ann.id;
    if (toBob) {
      ann.Call("account.signIn", {{"email", bob.email}, {"password", "open sesame"}});
      ann.id = bob.id;
      GoOnline(ann);
    } else {
      ann.Call("account.signOut", {{"token", ann.token}});
    }
    // The game's next connection ends this one before it is answered.
    Wire(server).Call("hello", hello);
    EXPECT_EQ(ann.Try("ping"), "closed");
    EXPECT_EQ(watcher.Get("Users/UserProfiles/" + annId + "/presence"), "Online");
    EXPECT_EQ(watcher.Get(room + "/Users/Host"), annId);
    if (toBob) {
      EXPECT_EQ(watcher.Get(PresenceOf(bob)), "Offline");
    }
  }
}

TEST(Server, SweepsRoomsThatNobodyWatches) {
  ServerProcess server({"--abandon-seconds", "4"});
  Wire host(server), guest(server);
  Meet(host, guest);
  const std::string inbox = "Versus/FriendMatchRooms/Invitations/" + host.id;
  host.Listen(inbox);
  guest.HostRoom("Versus/Rooms/a");
  guest.Set("Versus/AvailableRooms/1/a", "");
  guest.HostRoom("Versus/FriendMatchRooms/b");
  guest.Set(inbox + "/b", "Bob");
  EXPECT_EQ(host.NextEvent()["value"], Json({{"b", "Bob"}}));

  EXPECT_EQ(host.NextEvent()["value"], nullptr);
  EXPECT_EQ(host.Get("Versus/Rooms/a/Users"), nullptr);
  EXPECT_EQ(host.Call("db.first", {{"path", "Versus/AvailableRooms/1"}}), nullptr);
  EXPECT_EQ(host.Get(kRoom + "/Users/Host"), host.id);
}

TEST(Server, LosesNothingAcknowledgedOverRepeatedKills) {
  // Where there are several processes, each round kills the writer's, and another one reads.
  Cluster servers({.arguments = {"--silence-seconds", std::to_string(kSilenceSeconds)}});
  std::vector<std::function<void()>> checks;
  std::set<Json> numbers;
  for (int round = 1; round <= 8; ++round) {
    ServerProcess& server = servers[round];
    Wire user(server);
    const std::string profile = "Users/UserProfiles/" + user.SignUp().id;
    GoOnline(user);
    const std::string room = kRoom + std::to_string(round);
    user.HostRoom(room);
    user.Call("db.onDisconnect", {{"path", room + "/Users/Host"}, {"value", "d"}});
    user.Call("db.update", {{"path", profile + "/UserData"}, {"children", {{"id", 0}, {"Won", round}}}});
    const Json number = user.Get(profile + "/UserData/id");
    EXPECT_TRUE(number > 0 && numbers.insert(number).second) << number;
    const Json code = user.Call("player.create", {{"name", "Ann"}})["code"];
    user.Call("scores.report", {{"board", "solo"}, {"score", round}});
    user.Call("achievements.unlock", {{"achievement", "first"}});
    user.Call("saves.commit", {{"name", "save"}, {"revision", 0}, {"description", ""}, {"data", "AQID"}});
    const std::string suggestion = "suggestions-v2/english/logged/no_date/k" + user.id;
    user.Set(suggestion, {"blorp"});
    std::optional<Wire> watcher;
    if (servers.Size() > 1) {
      watcher.emplace(servers[round + 1]).SignUp();
      EXPECT_EQ(watcher->Listen(profile + "/presence"), "Online");
    }

    // The kill comes in the middle of a stream of writes.
    for (int i = 0; i < 100; ++i)
      user.Send("db.set", {{"path", profile + "/friends/f" + std::to_string(i)}, {"value", "0"}});
    int acknowledged = 0;
    auto killed = std::chrono::steady_clock::now();
    for (; !user.Answer().contains("error"); ++acknowledged) {
      if (acknowledged == round * 3) {
        killed = std::chrono::steady_clock::now();
        server.Kill();
      }
    }
    if (watcher) {
      // The others write what the killed process's connections left behind.
      EXPECT_LT(AwaitValue(*watcher, "Offline", killed),
                std::chrono::seconds(kSilenceSeconds) + kSilenceSlack);
      EXPECT_EQ(watcher->Get(room + "/Users/Host"), "d");
    }
    server.Start();

    checks.push_back([=, &servers, id = user.id, token = user.token] {
      Wire again(servers[round + 1]);
      again.Call("account.resume", {{"token", token}});
      again.Call("player.signIn", {{"code", code}});
      EXPECT_EQ(again.Get(profile + "/UserData"), Json({{"id", number}, {"Won", round}}));
      EXPECT_EQ(again.Get("Users/Userlist/" + number.dump()), id);
      EXPECT_EQ(again.Get(profile + "/presence"), "Offline");
      const Json friends = again.Get(profile + "/friends");
      for (int i = 0; i < acknowledged; ++i) EXPECT_TRUE(friends.contains("f" + std::to_string(i)));
      EXPECT_EQ(again.Call("scores.top", {{"board", "solo"}, {"rows", 1}})["own"]["score"], round);
      EXPECT_EQ(again.Call("achievements.list"), Json({"first"}));
      EXPECT_EQ(again.Call("saves.open", {{"name", "save"}})[0]["data"], "AQID");
      EXPECT_EQ(again.Try("db.set", {{"path", suggestion}, {"value", {"other"}}}), "denied");
    });
  }
  for (const auto& check : checks) check();
}

TEST(Server, ThePlayerLeftWhenTheOthersProcessIsKilledPlaysOn) {
  if (!OnPostgres()) GTEST_SKIP() << "needs the processes on the PostgreSQL of ctest's cluster label";
  for (const bool hostKilled : {false, true}) {
    SCOPED_TRACE(hostKilled ? "the host's process is killed" : "the guest's process is killed");
    Cluster servers({.arguments = {"--silence-seconds", std::to_string(kSilenceSeconds)}});
    Wire host(servers[0]), guest(servers[1]), third(servers[2]);
    Meet(host, guest);
    host.Call("db.onDisconnect", {{"path", kRoom + "/Users/Host"}, {"value", "d"}});
    guest.Call("db.onDisconnect", {{"path", kRoom + "/Users/Client"}, {"value", "d"}});
    Wire& left = hostKilled ? guest : host;
    const Wire& gone = hostKilled ? host : guest;
    EXPECT_EQ(left.Listen(kRoom + (hostKilled ? "/Users/Host" : "/Users/Client")), gone.id);

    const auto killed = std::chrono::steady_clock::now();
    servers[hostKilled ? 0 : 1].Kill();
    EXPECT_LT(AwaitValue(left, "d", killed), std::chrono::seconds(kSilenceSeconds) + kSilenceSlack);
    // At once, the one who is left hosts a room that another claims, and claims another's.
    left.HostRoom("Versus/Rooms/again");
    third.SignUp().HostRoom("Versus/Rooms/third");
    const auto claim = [](Wire& claimer, const std::string& room) {
      return claimer.Call("db.swap",
                          {{"path", room + "/Users/Client"}, {"expected", ""}, {"value", claimer.id}});
    };
    EXPECT_EQ(claim(third, "Versus/Rooms/again"), Json({{"swapped", true}, {"value", third.id}}));
    EXPECT_EQ(claim(left, "Versus/Rooms/third"), Json({{"swapped", true}, {"value", left.id}}));
  }
}

TEST(Server, BadInputCostsOnlyItsSender) {
  ServerProcess server;
  Wire host(server), guest(server);
  Meet(host, guest);
  for (const std::string& fatal : std::vector<std::string>{
           "", "{", "[1]", "\xff\xfe", std::string(100'000, '['), R"({"op":"ping","x":[[[[[[[[1]]]]]]]]})",
           R"({"op":"ping","x":")" + std::string(300'000, 'x') + R"("})"}) {
    Wire vandal(server);
    vandal.SendFrame(fatal);
    EXPECT_EQ(vandal.Try("ping"), "closed") << fatal.substr(0, 40);
  }
  TcpClient(server.Port()).Write("\x16\x03\x01 not HTTP\r\n\r\n");

  const std::tuple<const char*, Json, const char*> refusals[] = {
      {"ping", {{"x", "[[[[[[[[[[\\\"[[[[[[[[[["}}, "ok"},
      {"db.explode", {}, "invalid"},
      {"hello", {{"protocol", 2}, {"instance", "x"}}, "invalid"},
      {"db.get", {{"path", 7}}, "invalid"},
      {"db.update", {{"path", kRoom}, {"children", {{"Messages/HostMessages", 1}}}}, "invalid"},
      {"db.listen", {{"path", kHostMailbox}, {"listener", 1.5}}, "invalid"},
      {"db.set", {{"path", kHostMailbox}, {"value", std::string(9000, 'x')}}, "over-limit"},
      {"scores.report", {{"board", "solo"}, {"score", 1}}, "denied"},
      {"achievements.unlock", {{"achievement", "first"}}, "denied"},
      {"saves.open", {{"name", "save"}}, "denied"},
  };
  for (const auto& [operation, arguments, error] : refusals)
    EXPECT_EQ(host.Try(operation, arguments), error) << operation;

  host.Set(kHostMailbox, {"A"});
  EXPECT_EQ(guest.NextEvent()["value"], Json({"A"}));
}

TEST(Server, KeepsNoTextWithU0000ButValuesHoldItOnEveryProcess) {
  using namespace std::string_literals;
  Cluster servers;
  Wire host(servers[0]), guest(servers[1]);
  Meet(host, guest);
  host.Call("player.create", {{"name", "Ann"}});
  host.Call("saves.open", {{"name", "save"}});
  // PostgreSQL would fail where SQLite kept it: both refuse it, and the connection carries on.
  const std::pair<const char*, Json> kept[] = {
      {"account.setName", {{"name", "A\0nn"s}}},
      {"player.create", {{"name", "A\0nn"s}}},
      {"scores.report", {{"board", "cl\0assic"s}, {"score", 1}}},
      {"scores.top", {{"board", "cl\0assic"s}, {"rows", 5}}},
      {"achievements.unlock", {{"achievement", "fi\0rst"s}}},
      {"saves.open", {{"name", "sa\0ve"s}}},
      {"saves.commit", {{"name", "save"}, {"revision", 1}, {"description", "d\0"s}, {"data", "AAAA"}}},
      {"hello", {{"protocol", 1}, {"instance", "game\0"s}}},
  };
  for (const auto& [operation, arguments] : kept)
    EXPECT_EQ(host.Try(operation, arguments), "invalid") << operation;
  EXPECT_EQ(host.Call("account.get")["name"], "");
  EXPECT_EQ(host.Call("achievements.list"), Json::array());

  // A password is only hashed, so it may hold one.
  Wire carl(servers[2]);
  carl.Call("account.signUp", {{"email", "carl@example.org"}, {"password", "open\0sesame"s}});
  EXPECT_EQ(
      Wire(servers[0]).Try("account.signIn", {{"email", "carl@example.org"}, {"password", "open\0sesame"s}}),
      "ok");

  // A value is JSON, in which U+0000 is written out: stored or in memory, every process reads it back whole.
  const std::string name = "Users/UserProfiles/" + host.id + "/UserData/Username";
  host.Set(name, "A\0nn"s);
  EXPECT_EQ(guest.Get(name), "A\0nn"s);
  EXPECT_EQ(Wire(servers[2]).SignUp().Get(name), "A\0nn"s);
  host.Set(kHostMailbox, {"A\0"s});
  EXPECT_EQ(guest.NextEvent()["value"], Json({"A\0"s}));
  EXPECT_EQ(guest.Get(kHostMailbox), Json({"A\0"s}));
}

TEST(Server, LimitsListenersAndRooms) {
  ServerProcess server;
  Wire greedy(server);
  greedy.SignUp();
  const auto allowed = [&](const char* operation, const std::function<Json(int)>& arguments) {
    int count = 0;
    while (count < 2000 && greedy.Try(operation, arguments(count)) == "ok") ++count;
    return count;
  };
  // A game listens to a node at most a few times, and each listener of one takes its share of a write's work.
  EXPECT_EQ(allowed("db.listen",
                    [&](int i) {
                      return Json{{"path", PresenceOf(greedy)}, {"listener", i}};
                    }),
            4);
  EXPECT_EQ(allowed("db.listen",
                    [&](int i) {
                      return Json{{"path", "Users/UserProfiles/u" + std::to_string(i) + "/presence"},
                                  {"listener", 100 + i}};
                    }),
            600 - 4);
  const auto room = [&](int i) {
    return Json{{"path", kRoom + std::to_string(i) + "/Users"},
                {"value", {{"Host", greedy.id}, {"Client", ""}}}};
  };
  EXPECT_EQ(allowed("db.set", room), 20);
  greedy.Set(kRoom + "0", nullptr);
  EXPECT_EQ(greedy.Try("db.set", room(20)), "ok");
}

TEST(Server, AnAddressMayHaveOnlySoManyConnectionsOpen) {
  ServerProcess server({"--connections-per-address", "3"});
  Wire watcher(server), stayer(server);
  auto leaver = std::make_unique<Wire>(server);
  GoOnline(leaver->SignUp());
  EXPECT_EQ(watcher.SignUp().Listen(PresenceOf(*leaver)), "Online");

  // A page and a game's socket alike are told so, and are closed.
  EXPECT_THAT(Browse(server, "/stamp"), testing::StartsWith("HTTP/1.1 429"));
  TcpClient game(server.Port());
  game.Write(
      "GET /socket HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  EXPECT_THAT(game.Read(1 << 16), testing::StartsWith("HTTP/1.1 429 Too Many Requests"));
  EXPECT_EQ(stayer.Try("ping"), "ok");

  // Nor can it take descriptors by opening connections that never ask for anything: while as many again
  // wait to be told, any further one is closed unheard.
  constexpr std::string_view kStamp = "GET /stamp HTTP/1.1\r\nHost: test\r\n\r\n";
  std::vector<std::unique_ptr<TcpClient>> silent;
  for (int i = 0; i < 4; ++i) silent.push_back(std::make_unique<TcpClient>(server.Port()));
  silent.back()->Write(kStamp);
  EXPECT_EQ(silent.back()->Read(1 << 16), "");
  silent.pop_back();
  for (const auto& waiting : silent) {
    waiting->Write(kStamp);
    EXPECT_THAT(waiting->Read(1 << 16), testing::StartsWith("HTTP/1.1 429"));
  }
  silent.clear();
  EXPECT_THAT(Browse(server, "/stamp"), testing::StartsWith("HTTP/1.1 429"));

  leaver.reset();
  EXPECT_EQ(watcher.NextEvent()["value"], "Offline");
  EXPECT_THAT(Browse(server, "/stamp"), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(Wire(server).Try("ping"), "ok");
}

TEST(Server, AnswersTruthfullyWhenDescriptorsRunOut) {
#ifdef __SANITIZE_ADDRESS__
  // The undefined-behaviour sanitiser checks an object's dynamic type through a pipe of its own, which needs
  // two descriptors: with none left, as here, it takes every virtual call for a fault and stops the server.
  GTEST_SKIP() << "the sanitisers need descriptors that this test takes away";
#endif
  ServerProcess server;
  Wire player(server);
  const std::string won = "Users/UserProfiles/" + player.SignUp().id + "/UserData/Won";
  player.Set(won, 1);

  // As under `ulimit -n 128`, with idle sockets holding every descriptor that is left.
  const rlimit before = [&] {
    rlimit limit{};
    EXPECT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, nullptr, &limit), 0);
    return limit;
  }();
  rlimit low = before;
  low.rlim_cur = 128;
  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &low, nullptr), 0);
  std::vector<std::unique_ptr<TcpClient>> idle;
  for (int i = 0; i < 150; ++i) {
    idle.push_back(std::make_unique<TcpClient>(server.Port(), "127.0.0." + std::to_string(2 + i % 3)));
    idle.back()->Write(
        "GET /socket HTTP/1.1\r\nHost: test\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  }
  std::this_thread::sleep_for(500ms);

  // Each answer is the truth: a write that succeeded is there, one that failed is not.
  const std::string set = player.Try("db.set", {{"path", won}, {"value", 2}});
  const std::string signUp =
      player.Try("account.signUp", {{"email", "late@example.org"}, {"password", "open sesame"}});
  EXPECT_THAT(set, testing::AnyOf("ok", "failed")) << "the answer to db.set";
  EXPECT_THAT(signUp, testing::AnyOf("ok", "failed")) << "the answer to account.signUp";

  idle.clear();
  ASSERT_EQ(prlimit(server.Pid(), RLIMIT_NOFILE, &before, nullptr), 0);
  EXPECT_EQ(player.Get(won), set == "ok" ? 2 : 1);
  EXPECT_EQ(Wire(server).Try("account.signIn", {{"email", "late@example.org"}, {"password", "open sesame"}}),
            signUp == "ok" ? "ok" : "wrong-credentials");
  // And after a restart, from the disk.
  server.Stop();
  server.Start();
  Wire again(server);
  again.Call("account.signIn", {{"email", player.email}, {"password", "open sesame"}});
  EXPECT_EQ(again.Get(won), set == "ok" ? 2 : 1);
}

TEST(Server, DropsAReaderThatFallsTooFarBehind) {
  ServerProcess server({"--silence-seconds", "600"});
  Wire host(server), sluggard(server);
  Meet(host, sluggard);
  GoOnline(sluggard);
  const Json bulk = std::string(8000, 'x');
  int sent = 0;
  for (; sent < 5000 && host.Get(PresenceOf(sluggard)) == "Online"; ++sent) host.Set(kHostMailbox, bulk);
  EXPECT_LT(sent, 5000);
}

}  // namespace
}  // namespace tavomi::test
