/*
 * Checks that the game's presence follows a real server process through a restart, although game
 * time runs far faster than the clock.
 */
#include <gtest/gtest.h>

#include "e2e/Player.h"
#include "platform/Platform.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

TEST(ServerTest, TheDriverKeepsStepWithTheServerHoweverFastItRuns) {
  ServerProcess server;
  Player player({.veteran = true, .server = server.Url()});
  OnlineServices& online = Platform::Get().online;
  online.GetAccounts().SignUp("ann@example.org", "open sesame", {});
  player.Step(0.1f);
  const std::string presence =
      "Users/UserProfiles/" + online.GetAccounts().Current().value().id + "/presence";

  std::vector<std::string> seen;
  online.GetDatabase().Listen(presence, "test", DbEvent::Value, [&](auto, const DbSnapshot& snapshot) {
    seen.push_back(snapshot.value.Text());
  });
  // A single frame has to be enough for the first value to arrive.
  player.Step(1 / 60.f);
  EXPECT_EQ(seen, std::vector<std::string>{"Online"});

  // No game time passes between these two calls, so the whole reconnection falls into the next 0.1
  // seconds.
  server.Kill();
  server.Start();
  player.Step(0.1f);
  // After a restart everyone is offline, until the game has signed on again.
  EXPECT_EQ(seen, (std::vector<std::string>{"Online", "Offline", "Online"}));
}

}  // namespace
}  // namespace tavomi::test
