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

}  // namespace
}  // namespace tavomi::test
