#include <gtest/gtest.h>

#include <chrono>

#include "core/profile/DataControl.h"
#include "e2e/Player.h"
#include "e2e/VersusPlayers.h"
#include "support/FakeServer.h"

namespace tavomi::test {
namespace {

using namespace std::chrono;

/// 3000-01-01 00:00 UTC.
constexpr std::int64_t kFarAhead = 32'503'680'000'000;
constexpr std::int64_t kDay = 86'400'000;

std::int64_t TimeOfDay() {
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int LivesOf(Player& player) { return player.Do("profile")["profile"]["VersusLives"]; }

void OpenMenu(Player& player) {
  player.Do("open titlescreen");
  player.Step(3);
}

// A server whose clock ran a thousand years ahead: what the game did by it counts as done when the true time
// came back, so that the lobby counts a life down from half an hour and the daily reward comes the next day.
TEST(ClockAheadTest, TheLobbyAndTheDailyRewardCarryNothingOfItOver) {
  FakeServer server;
  server.stamp = kFarAhead;
  server.helloTime = kFarAhead;
  Player player({.veteran = true, .server = server.Url()});
  player.WaitUntil("the server's time", [] { return Data().serverTime.GotConnection(); });
  Data().LoseVersusLife();
  Data().SaveData();
  // A new player's first reward day, by that clock.
  OpenMenu(player);
  ASSERT_EQ(player.Do("prefs")["prefs"]["LastRewardYear"], 3000);

  const std::int64_t trueTime = TimeOfDay();
  server.stamp = trueTime;
  server.helloTime = 0;
  player.Restart();
  OpenMenu(player);
  EXPECT_FALSE(player.Sees("Daily gift"));
  EXPECT_NE(player.Do("prefs")["prefs"]["LastRewardYear"], 3000);
  EnterLobby(player);
  player.Step(2);
  EXPECT_TRUE(player.Sees("29:5")) << "the lobby's countdown";
  EXPECT_EQ(LivesOf(player), 2);

  server.stamp = trueTime + 2 * kDay;
  player.Restart();
  OpenMenu(player);
  player.WaitForText("Daily gift");
  EnterLobby(player);
  EXPECT_EQ(LivesOf(player), 3);
}

}  // namespace
}  // namespace tavomi::test
