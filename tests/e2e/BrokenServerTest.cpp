#include "e2e/Player.h"
#include "online/BackendManager.h"
#include "support/FakeServer.h"

namespace tavomi::test {
namespace {

bool Online() { return BackendManager::Instance().connection.iAmOnline; }

// The driver runs faster than the clock and catches up with the server before every frame that awaits it;
// the waits between attempts to connect follow its time, not the number of its frames.
TEST(BrokenServerTest, TheDriverCallsAServerThatHangsUpLessAndLessOften) {
  FakeServer server;
  Player player({.veteran = true, .server = server.Url()});
  player.WaitUntil("online", Online);
  server.hangUpAfterEach = true;
  const int before = server.Upgrades();
  player.Step(10);
  // Waits that double from a tenth of a second allow eight attempts in ten seconds at most.
  EXPECT_GE(server.Upgrades() - before, 3);
  EXPECT_LE(server.Upgrades() - before, 9);

  server.hangUpAfterEach = false;
  player.WaitUntil("online again", Online, 30);
  player.Step(6);
  server.Stop();
  player.Step(0.5f);
  server.Start();
  // A connection that lasted is mended with the first waits again, not with the seconds that the hang-ups
  // had grown them to.
  player.WaitUntil("mended at once", Online, 2);
}

}  // namespace
}  // namespace tavomi::test
