#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/PrefKeys.h"
#include "online/OnlineGame.h"
#include "online/services/GameServicesLink.h"
#include "platform/Prefs.h"
#include "support/FakeServer.h"

namespace tavomi::test {
namespace {

using namespace std::chrono_literals;
using Json = FakeServer::Json;
using Clock = std::chrono::steady_clock;

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

/// Answers as a server that works would, for a game services player; `saves.open` with `versions`.
std::optional<std::string> AsAPlayer(const Json& request, const Json& versions = nullptr) {
  const std::string operation = request.value("op", "");
  if (operation == "player.create" || operation == "player.signIn")
    return FakeServer::Result(request, {{"id", "p1"}, {"name", "Ann"}, {"code", "secret"}});
  if (operation == "saves.open" && !versions.is_null()) return FakeServer::Result(request, versions);
  if (operation == "scores.top")
    return FakeServer::Result(
        request,
        {{"top", {{{"player", "p2"}, {"name", "Bea"}, {"score", 900}, {"rank", 1}}}}, {"own", nullptr}});
  return std::nullopt;
}

Json Version(std::int64_t revision, const std::string& data) {
  return {{"name", "TavomiSave"},
          {"revision", revision},
          {"modified", 2'000'000'000'000 + revision},
          {"description", "Saved Game"},
          {"data", data}};
}

/// Answers as a server that works would, for Ann's account "u1"; her record and her friends are `record`
/// and `friends`, and every other player's record has a user number.
std::optional<std::string> AsAnAccount(const Json& request, const Json& record, const Json& friends) {
  const Json account = {{"id", "u1"},
                        {"email", "ann@example.org"},
                        {"name", "Ann"},
                        {"verified", true},
                        {"providers", {"password"}}};
  const std::string operation = request.value("op", "");
  const std::string path = request.value("path", "");
  if (operation == "account.signUp" || operation == "account.signIn")
    return FakeServer::Result(request, {{"token", "t"}, {"account", account}});
  if (operation == "account.resume" || operation == "account.get" || operation == "account.setName")
    return FakeServer::Result(request, account);
  if (operation == "db.get" && path == "Users/UserProfiles/u1/UserData")
    return FakeServer::Result(request, record);
  if (operation == "db.get" && path == "Users/UserProfiles/u1/friends")
    return FakeServer::Result(request, friends);
  if (operation == "db.get" && path.ends_with("/UserData"))
    return FakeServer::Result(request, {{"Username", "Bea"}, {"id", 7}});
  return std::nullopt;
}

bool SignUp(OnlineGame& game) {
  return game.Await(
      [](auto answer) { Backend().account.SignUp("ann@example.org", kPassword, "Ann", answer); });
}

/// Lets the game run on for this long, catching up with the server every frame as the driver does.
void RunFor(OnlineGame& game, Clock::duration length) {
  for (const auto end = Clock::now() + length; Clock::now() < end;) {
    game.Exchange();
    std::this_thread::sleep_for(1ms);
  }
}

std::vector<std::string> Reports() {
  std::vector<std::string> messages;
  for (const CrashReport& report : Platform::Get().crashReporter.Recorded())
    messages.push_back(report.message);
  return messages;
}

TEST(HostileServerTest, CloudCopiesThatNeverStopConflictingAreGivenUp) {
  // "AAAA" is three bytes that are no profile.
  const Json cases[] = {Json::array({Version(7, "AAAA"), Version(7, "AAAA")}),
                        Json::array({Version(7, "AAAA"), Version(8, "AAAA")})};
  for (const Json& versions : cases) {
    FakeServer server([&](const Json& request) { return AsAPlayer(request, versions); });
    OnlineGame game(server.Url());
    ASSERT_EQ(game.Await<ServiceError>([](auto done) { Services().CreatePlayer("Ann", done); }),
              ServiceError::None);
    CloudSave& cloud = Versus().cloud;
    int asked = 0;
    cloud.ShowCloudSelect = {game, [&](const CloudSide&, const CloudSide&, auto) { ++asked; }};
    const std::string before = Data().saveFile.BdataToArray();

    cloud.CheckCloudSave();
    cloud.SaveToCloud();
    RunFor(game, 2s);
    EXPECT_LE(server.Count("saves.discard"), 10) << versions;
    EXPECT_LE(server.Count("saves.open"), 12) << versions;
    EXPECT_EQ(server.Count("saves.commit"), 0) << versions;
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(Data().saveFile.BdataToArray(), before);
    EXPECT_THAT(Reports(),
                testing::Contains("Failed to deserialize tavomi data at the UnpackBdata function!"));

    // The next check, such as after another sign-in, tries again as often.
    const int discards = server.Count("saves.discard");
    cloud.CheckCloudSave();
    RunFor(game, 1s);
    EXPECT_GT(server.Count("saves.discard"), discards);
    EXPECT_LE(server.Count("saves.discard"), 2 * discards);
  }
}

TEST(HostileServerTest, AServerThatHangsUpIsCalledLessAndLessOften) {
  FakeServer server;
  OnlineGame game(server.Url());
  server.hangUpAfterEach = true;
  const int first = server.Upgrades();
  RunFor(game, 3s);
  const int second = server.Upgrades();
  RunFor(game, 3s);
  const int third = server.Upgrades();
  // Without a pause these were seven a second or more; the waits now double, from a tenth of a second.
  EXPECT_GE(second - first, 2);
  EXPECT_LE(second - first, 8);
  EXPECT_LE(third - second, 3);

  // Once a connection has lasted, a break is mended at once again.
  server.hangUpAfterEach = false;
  game.RunUntil([] { return Backend().connection.iAmOnline; });
  RunFor(game, 6s);
  server.Stop();
  game.RunUntil([] { return !Backend().connection.iAmOnline; });
  server.Start();
  const auto back = Clock::now();
  game.RunUntil([] { return Backend().connection.iAmOnline; });
  EXPECT_LT(Clock::now() - back, 1s);
}

TEST(HostileServerTest, ABoardOpenedAfterTheServerIsBackAsksAgain) {
  FakeServer server([](const Json& request) { return AsAPlayer(request); });
  OnlineGame game(server.Url());
  ASSERT_EQ(game.Await<ServiceError>([](auto done) { Services().CreatePlayer("Ann", done); }),
            ServiceError::None);
  // The game starts while the server is away, and its sign-in fails.
  server.Stop();
  game.Restart(/*awaitServer=*/false);
  GameServicesLink& link = GameServicesLink::Instance();
  link.TrySilentSignIn();
  game.RunUntil([&] { return !link.SigningIn; });
  ASSERT_FALSE(link.IsAuthenticated());

  LeaderboardsScript& board = AddLeaderboard(Object::Create("Screen"), {});
  const auto open = [&] {
    board.SetLoading(true);
    link.GetGlobalLeaderboard(board);
  };
  open();
  game.RunUntil([&] { return !link.SigningIn; });
  RunFor(game, 500ms);
  EXPECT_FALSE(board.ChompLoad.IsActive()) << "the board shows that there is nothing, rather than loading";
  EXPECT_EQ(board.names[0]->text, "-");

  server.Start();
  game.RunUntil([] { return Backend().connection.iAmOnline; });
  open();
  game.RunUntil([&] { return !board.ChompLoad.IsActive(); });
  EXPECT_EQ(server.Count("scores.top"), 1);
  EXPECT_EQ(board.names[0]->text, "Bea");
}

TEST(HostileServerTest, TheSameFaultOfTheServersIsReportedOnlyAFewTimes) {
  const auto flood = [](const Json& request) -> std::optional<std::string> {
    if (request.value("op", "") != "db.listen" || !request.value("path", "").ends_with("/id"))
      return AsAnAccount(request, nullptr, nullptr);
    // The user number that the game waits for, as a text, ten thousand times in one frame.
    std::string frame = FakeServer::Result(request, nullptr);
    const std::string event =
        Json{{"event", "value"}, {"listener", request["listener"]}, {"value", "seven"}}.dump();
    for (int i = 0; i < 10'000; ++i) frame += '\n' + event;
    return frame;
  };
  FakeServer server(flood);
  OnlineGame game(server.Url());
  crash::Notify("The player's own report");
  // The account waits for its number, which never comes.
  Backend().account.SignUp("ann@example.org", kPassword, "Ann", {game, [](bool) {}});
  game.RunUntil([&] { return server.Count("db.listen") > 0; });
  RunFor(game, 1s);

  const std::vector<std::string> reports = Reports();
  EXPECT_EQ(std::ranges::count(reports, "OnIdAssigned failed to parse value to number!"),
            CrashReporter::kMaxRepeats);
  EXPECT_THAT(reports, testing::Contains("The player's own report"));
  std::ifstream file(Platform::Get().dataDir / "crash-reports.jsonl");
  std::string line;
  int lines = 0;
  bool ownKept = false;
  while (std::getline(file, line)) {
    ++lines;
    ownKept = ownKept || line.find("The player's own report") != std::string::npos;
  }
  EXPECT_TRUE(ownKept);
  EXPECT_LE(lines, 10);
}

TEST(HostileServerTest, NoMoreFriendsAreReadThanTheServerCanKeep) {
  Json friends = Json::object();
  for (int i = 0; i < 10'000; ++i) friends[fmt::format("friend{:05}", i)] = "0";
  // Keys that no account has would lead elsewhere.
  friends["a/b"] = "0";
  FakeServer server([&](const Json& request) {
    return AsAnAccount(request, {{"Username", "Ann"}, {"id", 5}}, friends);
  });
  OnlineGame game(server.Url());
  ASSERT_TRUE(SignUp(game));
  Backend().friends.LoadFriendList();
  game.RunUntil([] { return Backend().friends.IsLoaded(); });

  int records = 0;
  for (const Json& read : server.Requests("db.get")) {
    const std::string path = read["path"];
    if (path.starts_with("Users/UserProfiles/friend")) ++records;
    EXPECT_EQ(path.find("a/b"), std::string::npos) << path;
  }
  EXPECT_EQ(records, 500);
  EXPECT_EQ(Backend().friends.Loaded().size(), 500u);
  EXPECT_EQ(Backend().friends.Loaded().front()->friendId, "friend00000");
}

TEST(HostileServerTest, AServerTimeBeforeTheGameWasBuiltIsNotTaken) {
  FakeServer server;
  server.stamp = 1;
  OnlineGame game(server.Url());
  ServerTime& time = Data().serverTime;
  game.RunUntil([&] { return time.GotDay(); });
  EXPECT_FALSE(time.GotConnection());
  EXPECT_EQ(Prefs::GetString(pref::kLastServerStamp), "");

  server.stamp = 0;
  time.GetTavomiServerDay();
  game.RunUntil([&] { return time.GotConnection(); });
  EXPECT_GE(ParseStamp(Prefs::GetString(pref::kLastServerStamp)).value_or(0), BuiltAtMilliseconds());
}

TEST(HostileServerTest, AnAnswerOfUnknownOutcomeIsSentAgainOrReadAgain) {
  // The server lost its database during each first commit, and "Lost" it never finds again.
  std::atomic<int> sets = 0, losses = 0, swaps = 0;
  FakeServer server([&](const Json& request) -> std::optional<std::string> {
    const std::string operation = request.value("op", "");
    const std::string path = request.value("path", "");
    if (operation == "db.set" && path == "Kept" && sets++ == 0)
      return FakeServer::Error(request, "unknown-outcome");
    if (operation == "db.set" && path == "Lost")
      return FakeServer::Error(request, losses++ == 0 ? "unknown-outcome" : "failed");
    if (operation == "db.swap" && swaps++ == 0) return FakeServer::Error(request, "unknown-outcome");
    if (operation == "db.swap")
      return FakeServer::Result(request, {{"swapped", true}, {"value", request["value"]}});
    // The first swap of "Made" was kept; that of "Other" was not, and another player has written 5 since.
    if (operation == "db.get" && path == "Made") return FakeServer::Result(request, swaps == 0 ? 1 : 2);
    if (operation == "db.get" && path == "Other") return FakeServer::Result(request, swaps == 0 ? 1 : 5);
    if (operation == "player.create") return FakeServer::Error(request, "unknown-outcome");
    return std::nullopt;
  });
  OnlineGame game(server.Url());
  Database& database = Platform::Get().online.GetDatabase();

  // Repeating a write leaves the same behind, so it goes again; an answer to the last try that kept nothing
  // still says nothing of the earlier ones.
  EXPECT_EQ(game.Await<ServiceError>([&](auto done) { database.Set("Kept", 1, done); }), ServiceError::None);
  EXPECT_EQ(server.Count("db.set"), 2);
  EXPECT_EQ(game.Await<ServiceError>([&](auto done) { database.Set("Lost", 1, done); }),
            ServiceError::UnknownOutcome);
  EXPECT_EQ(server.Count("db.set"), 4);

  // A swap is read again: holding what it wrote, it was made; otherwise it goes on from what is there.
  const auto increment = [](const DbValue& value) -> std::optional<DbValue> {
    return DbValue(value.Integer().value_or(0) + 1);
  };
  const auto transaction = [&](const std::string& path) {
    std::optional<std::pair<ServiceError, std::int64_t>> result;
    database.RunTransaction(path, increment, [&](ServiceError error, const DbSnapshot& snapshot) {
      result.emplace(error, snapshot.value.Integer().value_or(-1));
    });
    game.RunUntil([&] { return result.has_value(); });
    return *result;
  };
  EXPECT_EQ(transaction("Made"), std::pair(ServiceError::None, std::int64_t{2}));
  EXPECT_EQ(server.Count("db.swap"), 1);
  swaps = 0;
  EXPECT_EQ(transaction("Other"), std::pair(ServiceError::None, std::int64_t{6}));
  ASSERT_EQ(server.Count("db.swap"), 3);
  EXPECT_EQ(server.Requests("db.swap").back()["expected"], 5);

  // Making a player twice would make two: the screen that asked is told.
  EXPECT_EQ(game.Await<ServiceError>([](auto done) { Services().CreatePlayer("Ann", done); }),
            ServiceError::UnknownOutcome);
  EXPECT_EQ(server.Count("player.create"), 1);
}

TEST(HostileServerTest, APlayerIsKeptWhenTheServerCannotAnswerItsSignInForNow) {
  for (const char* error : {"failed", "unknown-outcome"}) {
    std::atomic<bool> broken = false;
    FakeServer server([&](const Json& request) -> std::optional<std::string> {
      if (broken && request.value("op", "") == "player.signIn") return FakeServer::Error(request, error);
      return AsAPlayer(request);
    });
    OnlineGame game(server.Url());
    ASSERT_EQ(game.Await<ServiceError>([](auto done) { Services().CreatePlayer("Ann", done); }),
              ServiceError::None);
    const auto reconnect = [&] {
      const int signIns = server.Count("player.signIn");
      server.Stop();
      game.RunUntil([] { return !Backend().connection.iAmOnline; });
      server.Start();
      game.RunUntil([&] { return server.Count("player.signIn") > signIns; });
      RunFor(game, 100ms);
    };
    broken = true;
    reconnect();
    broken = false;
    reconnect();
    EXPECT_EQ(server.Count("player.signIn"), 2) << error;
    EXPECT_EQ(server.Requests("player.signIn").back()["code"], "secret") << error;
  }
}

}  // namespace
}  // namespace tavomi::test
