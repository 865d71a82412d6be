#include <gmock/gmock.h>

#include "core/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Player.h"
#include "platform/Platform.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

TEST(StartUp, TheGameOpensWithMusicInTheDevicesLanguage) {
  Player player({.locale = "es_MX.UTF-8"});
  player.Step(1);
  EXPECT_THAT(player.Do("sounds")["sounds"], testing::Contains("music"));
  EXPECT_EQ(LangManager::Lang(), LangCode::Spanish);
  EXPECT_TRUE(Data().words.checkForMatch("niño"));
  player.ExpectFlawless();
}

// The first launch may ask, without keeping the player waiting; later ones sign in as the one remembered.
TEST(StartUp, TheLogoSignsInToTheGameServices) {
  ServerProcess server;
  Player player({.server = server.Url()});
  player.Tap("Over13");
  player.Tap("AcceptConsent");
  player.WaitForScene("Tutorial", 6);
  EXPECT_EQ(player.Do("prefs")["prefs"]["FirstSignIn"], 1);
  player.Tap("ServicesClose");  // Not now: the dialog lets the tutorial go on.
  player.WaitFor("Language-en");
  const std::string events = player.Do("events")["events"].dump();
  EXPECT_THAT(events, testing::HasSubstr("Social_Login_Started"));
  EXPECT_THAT(events, testing::HasSubstr("Social_Login_Finished"));

  GameServices& services = Platform::Get().online.GetGameServices();
  services.CreatePlayer("Olwen", {});
  player.WaitUntil("signed in", [&services] { return services.Player().has_value(); });
  player.Restart();
  player.WaitForScene("Tutorial", 6);
  GameServices& again = Platform::Get().online.GetGameServices();
  player.WaitUntil("signed in again", [&again] { return again.Player().has_value(); });
}

}  // namespace
}  // namespace tavomi::test
