#include <gmock/gmock.h>

#include "core/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Player.h"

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

}  // namespace
}  // namespace tavomi::test
