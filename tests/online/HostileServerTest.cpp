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

/// Lets the game run on for this long, catching up with the server every frame as the driver does.
void RunFor(OnlineGame& game, Clock::duration length) {
  for (const auto end = Clock::now() + length; Clock::now() < end;) {
    game.Exchange();
    std::this_thread::sleep_for(1ms);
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
