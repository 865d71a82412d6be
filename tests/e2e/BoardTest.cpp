#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "board/PillCure.h"
#include "board/gameConstructor.h"
#include "board/rules/Scoring.h"
#include "core/profile/DataControl.h"
#include "e2e/Bot.h"
#include "engine/base/Utf8.h"
#include "engine/draw/DrawOrder.h"
#include "engine/text/Label.h"

namespace tavomi::test {
namespace {

constexpr float kSlotPitch = 48;

/// The middle of a letter of the typing zone.
Vec2 RowSlot(int index) { return {102 + kSlotPitch * static_cast<float>(index), 840}; }

/// The middle of a resting tile; columns count from 1 and rows from 0.
Vec2 Cell(int column, int row = 0) {
  return Vec2(270, 480) + Vec2(geometry::ColumnX(column), -geometry::RowY(row)) * 96.f;
}

class BoardTest : public testing::Test {
 protected:
  /// A match in which nothing falls by itself.
  gameConstructor& Lay(const std::string& rows, const std::string& match = "classic") {
    player.Do("match " + match);
    player.Do("hold on");
    player.Do("lay " + rows);
    return *gameConstructor::Current();
  }

  void Drag(
      Vec2 from, Vec2 to, const std::function<void()>& meanwhile = [] {}) {
    player.Down(from);
    player.Step(0.4f);
    player.Move(to);
    meanwhile();
    player.Up(to);
  }

  std::string Word() { return player.Look()["word"]; }
  int TileCount() { return static_cast<int>(player.Look()["tiles"].size()); }
  bool Heard(std::string_view clip) { return player.Do("sounds").dump().find(clip) != std::string::npos; }

  void TearDown() override { player.ExpectFlawless(); }

  Player player{{.veteran = true}};
  Bot bot{player};
};

class BoardInEachLanguage : public testing::TestWithParam<LanguageInfo> {};

TEST_P(BoardInEachLanguage, TheBotScoresWhatTheRulesSayAndLosesWhenItStops) {
  Player player({.veteran = true, .locale = std::string(GetParam().iso)});
  Bot bot(player, GetParam().code);
  player.Do("match zen");
  const spawnProbability letters(GetParam().code);

  int expected = 0, words = 0;
  for (int turn = 0; turn < 10; ++turn) {
    const std::optional<std::string> word = bot.PlayAWord();
    if (!word) continue;
    const auto value = static_cast<float>(letters.GetWordValue(*word));
    expected += RoundToInt(
        ScoreWord(value, utf8::Length(*word), CoinBadge::None, Data().progress.selectedTier).total);
    ++words;
    player.Step(3);
  }
  EXPECT_GE(words, 4);
  EXPECT_EQ(bot.Score(), expected);

  for (int waited = 0; waited < 60 && !bot.IsOver(); ++waited) player.Step(5);
  EXPECT_TRUE(bot.IsOver());
  player.ExpectFlawless();
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardInEachLanguage, testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BoardInGerman, ASummonShowsItsOwnLetterAlsoWithAnUmlaut) {
  Player player({.veteran = true, .locale = "de"});
  player.Do("match classic");
  player.Do("hold on");
  player.Do("lay ........");
  gameConstructor& game = *gameConstructor::Current();
  int column = 2;
  for (const char32_t letter : {U'ä', U'ö', U'ü'}) {
    touchController& tile = game.TilesC.PrepareDrop(letter, column += 2);
    tile.props.MakeSummon(SummonKind::Ghost);
    tile.Activate();
  }
  player.Step(2);

  ASSERT_EQ(Bot(player, LangCode::German).Tiles("summon").size(), 3u);
  for (const char* shown : {"Ä", "Ö", "Ü"}) EXPECT_TRUE(player.Sees(shown)) << shown;
  player.ExpectFlawless();
}

TEST_F(BoardTest, OpensWithThreeLinesThatThenStandStillAndInLine) {
  player.Do("match zen");
  player.Do("hold on");
  player.Step(2);
  const Json before = player.Look()["tiles"];
  ASSERT_GE(before.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    EXPECT_NEAR(before[i]["x"].get<float>(), geometry::ColumnX(i % 8 + 1), 1e-3);
    EXPECT_NEAR(before[i]["y"].get<float>(), geometry::RowY(i / 8), 0.01);
  }
  player.Step(600);
  EXPECT_EQ(player.Look()["tiles"], before);
}

TEST_F(BoardTest, TapsDragsAndTheEraseButtonEditTheWord) {
  Lay("catsdog.");
  player.Down(Cell(1));
  player.Up(Cell(1));
  EXPECT_EQ(Word(), "c") << "a tap shows in the frame in which the finger is lifted";

  player.Down(Cell(2), 0);
  player.Down(Cell(3), 1);
  player.Up(Cell(2), 0);
  player.Up(Cell(3), 1);
  EXPECT_EQ(Word(), "cat");

  Drag(Cell(6), RowSlot(1));
  EXPECT_EQ(Word(), "cot");
  Drag(Cell(1), RowSlot(2));
  EXPECT_EQ(Word(), "toc");
  player.TapAt(RowSlot(0));
  player.TapAt(Cell(2));
  player.TapAt(Cell(6));
  EXPECT_EQ(Word(), "ca");

  player.Tap("Erase");
  EXPECT_EQ(Word(), "");
  for (const Json& tile : bot.Tiles("plain")) EXPECT_FALSE(tile["selected"]);
}

TEST_F(BoardTest, ATileThatWentWhileItWasDraggedDoesNotEnterTheWord) {
  gameConstructor& game = Lay("cat.....");
  bot.Spell("ca");
  Drag(Cell(3), RowSlot(0), [&] {
    game.TilesC.ActiveTiles().at(2)->KillTile(KillReason::Shot);
    player.Step(0.5f);
    player.Do("drop plain 8 z");
  });
  EXPECT_EQ(Word(), "ca");

  player.Step(2);
  Drag(Cell(8), Cell(4, 3), [&] {
    game.TilesC.ActiveTiles().at(2)->KillTile(KillReason::Shot);
    player.Step(0.5f);
  });
  EXPECT_EQ(Data().suggestions.LastWordSent, "-") << "letting go of it is no swipe";
}

TEST_F(BoardTest, OnlyALongAndBriskSwipeOffTheStoneSendsTheWord) {
  gameConstructor& game = Lay("xq......");
  player.Do("drop stone 5 a");
  player.Step(2);
  const Vec2 open = Cell(2, 4);
  const Vec2 stone = Cell(5, 1);
  const struct {
    const char* what;
    int letters;
    Vec2 from;
    float units, seconds;
    bool sends;
  } cases[] = {
      {"brisk", 2, open, 0.8f, 1, true},
      {"slow", 2, open, 0.8f, 10, false},
      {"short", 2, open, 0.6f, 0.1f, false},
      {"one letter", 1, open, 0.8f, 0.1f, false},
      {"from the stone", 2, stone, 1.5f, 0.1f, false},
  };
  for (const auto& c : cases) {
    player.Tap("Erase");
    bot.Spell(std::string("xq").substr(0, c.letters));
    Data().suggestions.LastWordSent.clear();
    player.Swipe(c.from, c.from + Vec2(c.units * 96, 0), c.seconds);
    player.Step(0.1f);
    EXPECT_EQ(Data().suggestions.LastWordSent == "xq", c.sends) << c.what;
  }
  EXPECT_EQ(game.strikes.Incorrect, 1);
}

TEST_F(BoardTest, AValidWordPopsItsTilesAndThoseAboveFall) {
  gameConstructor& game = Lay("quartets x.......");
  bot.Spell("quartets");
  player.Step(0.5f);
  player.Tap("Send");
  player.Step(0.4f);
  EXPECT_TRUE(player.Sees("+23") && player.Sees("Brilliant!"));
  EXPECT_TRUE(Heard("board/drum") && Heard("board/cymbal"));

  player.Step(1);
  EXPECT_NEAR(bot.Tiles("plain").at(0)["y"].get<float>(), geometry::RowY(0), 0.01);
  EXPECT_EQ(game.stats.TilesKill, 8);
  EXPECT_EQ(game.state.NumOfVocals, 0);
  EXPECT_EQ(game.stats.BestWord, (ScoredWord{"quartets", 23}));
}

bool InBadgeBar(const Object& object) {
  for (const Object* up = &object; up; up = up->Parent()) {
    if (up->name == "BadgeBar") return true;
  }
  return false;
}

TEST(BoardPoints, RiseWholeIntoTheTypingZoneAndDropOutOfSightOnEveryShape) {
  for (const char* size : {"540x960", "540x1200"}) {
    SCOPED_TRACE(size);
    Player player({.veteran = true, .size = size});
    player.Do("match classic");
    player.Do("hold on");
    player.Do("lay house...");
    Bot(player).Spell("house");
    player.Tap("Send");

    bool rested = false;
    for (int frame = 0; frame < 60; ++frame) {
      player.Step(1 / 60.f);
      player.ExpectFlawless();
      rested = rested || player.Sees("+7");
      const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
      const auto points = std::ranges::find_if(graphics, [](const PlacedGraphic& placed) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        return label && label->text == "+7";
      });
      if (points == graphics.end()) continue;
      const Rect drawn =
          points->transform.Bounds(static_cast<const Label*>(points->graphic)->Layout().Bounds());
      // Whatever clips the points lies around the whole of them: the typing zone's edge never cuts them.
      if (points->clip) {
        ASSERT_TRUE(points->clip->Contains(drawn.min) && points->clip->Contains(drawn.max)) << frame;
      }
      // On their way they pass in front of the badge bar, never behind its slots.
      for (auto placed = points + 1; placed != graphics.end(); ++placed) {
        if (!InBadgeBar(placed->graphic->GetObject())) continue;
        ASSERT_TRUE(placed->transform.Bounds(placed->rect).Intersection(drawn).IsEmpty())
            << frame << ": behind " << placed->graphic->GetObject().name;
      }
    }
    EXPECT_TRUE(rested);
    EXPECT_FALSE(player.Sees("+7"));
  }
}

// The points of a word rest where the next word's letters go, and leave as soon as it begins, however quick.
TEST_F(BoardTest, ThePointsOfAWordNeverLieOverTheLettersOfTheNext) {
  Lay("house... quartets");
  bot.Spell("house");
  player.Tap("Send");
  player.Step(0.1f);
  const auto overlaps = [&] {
    const Json texts = player.Look()["texts"];
    const auto rect = [](const Json& label) {
      const auto& r = label["rect"];
      return Rect{{r[0].get<float>(), r[1].get<float>()},
                  {r[0].get<float>() + r[2].get<float>(), r[1].get<float>() + r[3].get<float>()}};
    };
    const auto points = std::ranges::find(texts, Json("+7"), [](const Json& label) { return label["text"]; });
    if (points == texts.end()) return false;
    return std::ranges::any_of(texts, [&](const Json& label) {
      const std::string text = label["text"];
      return text.size() == 1 && std::isupper(text[0]) &&
             !rect(label).Intersection(rect(*points)).IsEmpty() && rect(label).min.y > 800;
    });
  };
  for (const char letter : std::string("quartet")) {
    ASSERT_TRUE(bot.Spell(std::string(1, letter)));
    for (int frame = 0; frame < 6; ++frame, player.Step(1 / 60.f))
      ASSERT_FALSE(overlaps()) << letter << frame;
  }
  EXPECT_EQ(Word(), "quartet");
}

TEST_F(BoardTest, EveryThirdWrongWordDropsAPenaltyLine) {
  gameConstructor& game = Lay("xq......");
  bot.Spell("xq");
  for (const int strikes : {1, 2, 0}) {
    bot.Send();
    EXPECT_EQ(game.strikes.Incorrect, strikes);
  }
  EXPECT_EQ(Word(), "xq");
  player.TapAt(RowSlot(0));  // While the row still shakes.
  player.Step(3);
  EXPECT_EQ(TileCount(), 10);
  EXPECT_EQ(bot.Score(), 0);

  player.Do("hold off");
  bot.Spell("x");
  const int before = game.TilesC.ActiveTilesNum();
  bot.Send();
  EXPECT_GT(game.TilesC.ActiveTilesNum(), before) << "a wrong word brings an extra letter";
}

TEST_F(BoardTest, TheWildcardTakesTheFirstLetterThatMakesAWordAndIsWorthOne) {
  gameConstructor& game = Lay("qiz.....");
  bot.Spell("q");
  game.word.AddWildcard();
  bot.Play("iz");
  EXPECT_EQ(Data().suggestions.LastWordSent, "quiz");
  EXPECT_EQ(bot.Score(), 9);
}

TEST_F(BoardTest, IceTakesTwoWords) {
  gameConstructor& game = Lay("ctct....");
  player.Do("drop ice 8 a");
  player.Step(2);
  bot.Play("cat");
  EXPECT_EQ(bot.Tiles("ice").size(), 1u);
  bot.Play("cat");
  EXPECT_EQ(TileCount(), 0);
  EXPECT_EQ(game.traps[TrapKind::Ice].NumOf, 0);
  EXPECT_EQ(game.stats.TrapsKill, 1);
}

TEST_F(BoardTest, AMagnetDrawsEveryLetterIntoItsColumnUntilItIsUsed) {
  gameConstructor& game = Lay("ct......");
  player.Do("drop magnet 5 a");
  player.Do("hold off");
  player.Step(9);
  const std::vector<touchController*> tiles = game.TilesC.ActiveTiles();
  ASSERT_GE(tiles.size(), 6u);
  for (std::size_t i = 2; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->props.Column, 5);

  bot.Play("cat");
  EXPECT_FALSE(game.magnet.MagnetOnGame);
  EXPECT_LT(game.magnet.MagnetInterval, 0);
}

TEST_F(BoardTest, ThePillCuresEveryTrapAndFreesItsPlace) {
  gameConstructor& game = Lay("e.......");
  for (const char* drop : {"stone 3 a", "ice 5 b", "ghost 6 c", "bomb 7 d", "magnet 8 f", "spy 1 g"}) {
    player.Do(std::string("drop ") + drop);
  }
  player.Step(2.5f);
  game.Run(PillbCo(game));
  player.Step(2);
  EXPECT_EQ(std::ssize(bot.Tiles("plain")), TileCount());
  for (const TrapKind kind : kTrapsByTier) EXPECT_EQ(game.traps[kind].NumOf, 0) << static_cast<int>(kind);
  EXPECT_EQ(game.state.SpyActive, 0);
  EXPECT_FALSE(game.magnet.MagnetOnGame);
}

TEST_F(BoardTest, CuringAGhostThatHasEndedDoesNotFreeAnothersPlace) {
  struct EndedGhost : TileTrap, Tracked {
    bool GhostEnded() const override { return true; }
  } ended;
  gameConstructor& game = Lay("e.......");
  player.Do("drop ghost 4 c");
  game.TilesC.ActiveTiles().back()->trap.Connect(ended);
  game.Run(PillbCo(game));
  player.Step(1);
  EXPECT_TRUE(bot.Tiles("ghost").empty());
  EXPECT_EQ(game.traps[TrapKind::Ghost].NumOf, 1);
}

TEST_F(BoardTest, ABurntVowelIsNotCountedOutTwice) {
  gameConstructor& game = Lay("ae......");
  touchController& burnt = *game.TilesC.ActiveTiles().at(0);
  burnt.props.GetBombed();
  --game.state.NumOfVocals;
  burnt.KillTile(KillReason::Shot);
  player.Step(1);
  EXPECT_EQ(game.state.NumOfVocals, 1);
}

TEST_F(BoardTest, DangerEndsWithItsTileEvenWhenThePoolReusesIt) {
  gameConstructor& game = Lay("x x x x x x x", "zen");
  player.Do("drop plain 1 z");
  player.Step(1);
  EXPECT_TRUE(game.danger.IsChecking() && Heard("board/danger"));

  game.TilesC.ActiveTiles().back()->KillTile(KillReason::Shot);
  player.Step(1.4f);
  player.Do("drop plain 8 z");
  player.Step(0.3f);
  EXPECT_FALSE(game.danger.IsChecking());
}

TEST_F(BoardTest, ANewDangerIsShownEvenWhenTheLastHasOnlyJustGone) {
  gameConstructor& game = Lay("xx xx xx xx xx xx xx", "zen");
  player.Do("drop plain 1 z");
  while (!game.danger.IsChecking()) player.Step(0.05f);

  // Just after the first round, so that the pulse ends well before the second does.
  player.Step(2.1f);
  game.TilesC.ActiveTiles().back()->KillTile(KillReason::Shot);
  player.Step(0.9f);
  player.Do("drop plain 2 z");
  player.Step(4);

  float reddest = 0;
  for (int i = 0; i < 10; ++i) {
    player.Step(0.1f);
    reddest = std::max(reddest, game.hud.field.RedBg.color.a);
  }
  EXPECT_GT(reddest, 0.05f);
}

struct Offer : LastChanceOffer, Tracked {
  bool LastChancePanel() override {
    ++opened;
    return available;
  }

  bool available = true;
  int opened = 0;
};

TEST_F(BoardTest, AClassicMatchHasOneLastChanceWithAFreshBoard) {
  const std::string column = "x x x x x x x x x";
  gameConstructor& game = Lay(column);
  Offer offer;
  game.offer.Connect(offer);
  game.word.AddWildcard();
  player.Do("drop plain 1 z");
  player.Step(2);
  EXPECT_EQ(player.Look()["timeScale"], 0);

  game.lastChance.ContinueAfterAd(true);
  player.Step(5);
  EXPECT_EQ(TileCount(), 24);
  EXPECT_FALSE(game.word.WildOnWord() || game.state.Paused);

  player.Do("lay " + column);
  player.Do("drop plain 1 z");
  player.Step(2);
  EXPECT_EQ(offer.opened, 1);
  EXPECT_TRUE(bot.IsOver());
}

TEST_F(BoardTest, AnOfferThatIsRefusedAtOnceLeavesTimeRunning) {
  gameConstructor& game = Lay("x.......");
  Offer offer;
  offer.available = false;
  game.offer.Connect(offer);
  game.lastChance.PayToContinue();
  EXPECT_TRUE(bot.IsOver());
  EXPECT_EQ(player.Look()["timeScale"], 1);
}

TEST_F(BoardTest, TheFullestColumnCountsAStoneThriceAndBreaksTiesByHeight) {
  gameConstructor& game = Lay("........");
  EXPECT_EQ(game.TilesC.ColWithMostTiles(), 1);
  player.Do("lay ab.....c ab......");
  player.Do("drop stone 7 d");
  player.Step(2);
  EXPECT_EQ(game.TilesC.ColWithMostTiles(), 8);
}

}  // namespace
}  // namespace tavomi::test
