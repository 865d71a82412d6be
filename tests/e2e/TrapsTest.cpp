#include <gmock/gmock.h>

#include "board/PillCure.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "e2e/Bot.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "match/traps/ObstacleBehavior.h"
#include "match/traps/Traps.h"

namespace tavomi::test {
namespace {

class TrapsTest : public testing::Test {
 protected:
  /// A match in which nothing falls by itself.
  TrapsTest() {
    player.Do("match classic");
    player.Do("hold on");
  }
  void TearDown() override { player.ExpectFlawless(); }

  static gameConstructor& Game() { return *gameConstructor::Current(); }
  static touchController& Trap(TrapKind kind) {
    for (touchController* tile : Game().TilesC.ActiveTiles()) {
      if (tile->props.Trap() == kind) return *tile;
    }
    throw std::runtime_error("no such trap");
  }

  /// The letters of the tiles of that kind, in the order of the alphabet.
  std::string Letters(std::string_view kind) {
    std::string letters;
    for (const Json& tile : bot.Tiles(kind)) letters += tile["letter"];
    std::ranges::sort(letters);
    return letters;
  }
  int Heard(std::string_view clip) {
    const Json sounds = player.Do("sounds")["sounds"];
    return static_cast<int>(std::ranges::count_if(
        sounds, [&](const Json& sound) { return sound.dump().find(clip) != std::string::npos; }));
  }
  void Cure() {
    Game().Run(PillbCo(Game()));
    player.Step(1);
  }

  Player player{{.veteran = true}};
  Bot bot{player};
};

TEST_F(TrapsTest, IceGluesItsNeighboursAndTakesTwoWords) {
  player.Do("lay ttzqkkpp xxz.xx..");
  player.Do("drop ice 4 a");
  player.Step(5.9f);
  EXPECT_EQ(Letters("frozen"), "");
  player.Step(0.2f);
  EXPECT_EQ(Letters("frozen"), "qxz");

  // With its own support gone it hangs from its neighbours, and takes what lands on it.
  Game().TilesC.At(3).KillTile(KillReason::Shot);
  player.Do("drop plain 4 b");
  player.Step(6);
  EXPECT_EQ(Letters("frozen"), "bxz");
  EXPECT_NEAR(bot.Tiles("ice").at(0)["y"], geometry::RowY(1), 0.05);

  bot.Play("at");
  EXPECT_EQ(Letters("ice"), "a");
  bot.Play("at");
  EXPECT_EQ(Letters("ice"), "");
  EXPECT_EQ(Game().traps[TrapKind::Ice].NumOf, 0);

  // What it leaves behind stays frozen, falls, and is taken by the next one.
  player.Step(1);
  player.Do("drop ice 4 e");
  player.Step(6.1f);
  const std::vector<touchController*> tiles = Game().TilesC.ActiveTiles();
  EXPECT_EQ(std::ranges::count_if(tiles, [](auto* tile) { return tile->body.JoinedTo() != nullptr; }), 3);
  EXPECT_EQ(Letters("frozen"), "bxz");
}

TEST_F(TrapsTest, TheGhostSpreadsInAChainOfFiveAndFreesItsPlaceOnce) {
  player.Do("lay .bcdfgjt");
  player.Do("drop ghost 1 a");
  player.Step(6.5f);
  EXPECT_EQ(Letters("ghosted"), "bc");
  player.Step(12);
  EXPECT_EQ(Letters("ghosted"), "bcdfg");
  EXPECT_EQ(Game().traps[TrapKind::Ghost].NumOf, 0);

  player.Do("drop ghost 4 z");
  bot.Play("at");
  EXPECT_EQ(Letters("ghost"), "z");
  EXPECT_EQ(Game().traps[TrapKind::Ghost].NumOf, 1);
}

TEST_F(TrapsTest, AGhostWhoseLastVictimHasGoneStartsAgainFromItself) {
  player.Do("lay .x...qq.");
  player.Do("drop ghost 1 e");
  player.Step(3.5f);
  ASSERT_EQ(Letters("ghosted"), "x");
  Game().TilesC.At(0).KillTile(KillReason::Shot);
  player.Step(0.3f);
  // The victim's tile comes back from the pool far away.
  player.Do("drop plain 8 k");
  player.Do("drop plain 2 m");
  player.Step(2.5f);
  EXPECT_EQ(Letters("ghosted"), "m");
}

TEST_F(TrapsTest, TheSpyShufflesTheWordUntilHeIsTapped) {
  player.Do("lay abcdefgh");
  bot.Spell("abcdefg");
  player.Do("drop spy 1 x");
  EXPECT_EQ(Letters("spy"), "h");
  player.Do("drop spy 1 x");
  EXPECT_EQ(Letters("spy"), "h") << "there was no tile for a second one";
  player.Tap("Erase");

  player.Step(2);
  bot.Spell("abcdefg");
  EXPECT_NE(player.Look()["word"], "abcdefg");
  player.Tap("Erase");
  player.TapAt(CentreOf(bot.Tiles("spy").at(0)));
  player.Step(1);
  bot.Spell("abcdefg");
  EXPECT_EQ(player.Look()["word"], "abcdefg");
  EXPECT_EQ(Game().traps[TrapKind::Spy].NumOf, 0);
}

TEST_F(TrapsTest, TheStoneCracksThreeTimesAndCrumblesAtTheTwelfthTap) {
  player.Do("lay abcdefgh");
  player.Do("drop stone 4 a");
  player.Step(3.3f);
  EXPECT_FALSE(player.Sees("TAP"));
  player.WaitForText("TAP", 1);

  const Vec2 stone = CentreOf(bot.Tiles("stone").at(0));
  std::vector<int> cracks;
  for (int tap = 1; tap <= 11; ++tap) {
    const int before = Heard("stone-crack");
    player.TapAt(stone);
    if (Heard("stone-crack") > before) cracks.push_back(tap);
  }
  EXPECT_THAT(cracks, testing::ElementsAre(1, 4, 8));
  player.Step(1);
  ASSERT_EQ(Letters("stone"), "a");
  player.TapAt(stone);
  player.TapAt(stone);
  player.Step(0.5f);
  EXPECT_EQ(Letters("stone"), "");
  EXPECT_EQ(Heard("stone-death"), 1);

  // The same tile of the pool, bitten.
  player.Do("drop stone 4 a");
  player.Step(1.5f);
  EXPECT_FALSE(player.Sees("TAP"));
  ObstacleBehavior::Of(Trap(TrapKind::Big)).BigComped();
  player.Step(0.7f);
  EXPECT_EQ(Letters("stone"), "");
}

TEST_F(TrapsTest, TheMagnetDrawsEveryLetterIntoItsColumnUntilItIsUsed) {
  player.Do("lay t.......");
  player.Do("drop magnet 7 a");
  player.Do("hold off");
  player.WaitUntil("three letters", [&] { return bot.Tiles("plain").size() >= 4; });
  player.Do("hold on");
  EXPECT_EQ(std::ranges::count(Game().TilesC.ActiveTiles(), 7, [](auto* tile) { return tile->props.Column; }),
            4);
  EXPECT_GE(Heard("traps/magnet"), 4);
  bot.Play("at");
  EXPECT_FALSE(Game().magnet.MagnetOnGame);
}

TEST_F(TrapsTest, TheBombTicksFourteenTimesAndBurnsThePlainLettersOfItsCross) {
  player.Do("lay zzbzzzzz cd.fg... zz......");
  player.Do("drop bomb 3 a");
  player.Do("drop bomb 8 e");
  player.Do("drop magnet 6 m");
  player.Step(2);
  bot.Spell("d");
  const double left = 8.1 - 4 / 60.0;
  player.Step(static_cast<float>(left));
  EXPECT_EQ(Heard("bomb-tick"), 28);
  EXPECT_EQ(Letters("burnt"), "");

  player.Step(0.3f);
  EXPECT_EQ(Heard("bomb-blast"), 2) << "the second has waited its turn";
  EXPECT_EQ(Letters("burnt"), "abcdefgz");
  EXPECT_EQ(Letters("magnet"), "m");
  EXPECT_EQ(player.Look()["word"], "");
  EXPECT_EQ(Game().traps[TrapKind::Bomb].NumOf, 0);
  EXPECT_EQ(Game().state.NumOfVocals, 0);
}

TEST_F(TrapsTest, ABombThatIsUsedCuredOrOutlivesTheMatchNeverGoesOff) {
  Blast& blast = Game().GetObject().Get<Traps>()->blast;
  player.Do("lay t.......");
  player.Do("drop bomb 3 a");
  player.Step(2);
  bot.Play("at");
  player.Step(9);

  // Both have run out, and wait for their turn.
  for (const bool cured : {true, false}) {
    player.Do("drop bomb 3 a");
    blast.IsBombimg = true;
    player.Step(11);
    cured ? Cure() : Game().ending.HandleGameOver();
    blast.IsBombimg = false;
    player.Step(0.5f);
  }
  EXPECT_EQ(player.Do("vibrations")["vibrations"], 0);
  EXPECT_EQ(Heard("bomb-blast"), 0);
}

TEST_F(TrapsTest, CuredTrapsStopAndTheSoundSwitchReachesThem) {
  player.Do("lay bcdfghjk");
  for (const char* trap : {"ice 1 a", "ghost 3 e", "bomb 5 i", "stone 7 o", "spy 1 u"})
    player.Do(std::string("drop ") + trap);
  AudioManager::MuteSfx(true);
  EXPECT_TRUE(Trap(TrapKind::Bomb).GetObject().Get<AudioSource>()->IsMuted());
  player.Step(1.5f);
  Cure();
  player.Step(12);
  EXPECT_EQ(bot.Tiles("plain").size(), 12u);
  EXPECT_EQ(Game().state.SpyActive, 0);
  EXPECT_FALSE(player.Sees("TAP"));
}

}  // namespace
}  // namespace tavomi::test
