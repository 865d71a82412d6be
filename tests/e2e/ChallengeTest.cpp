#include <gmock/gmock.h>

#include <array>
#include <set>

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Bot.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Scenes.h"
#include "match/challenges/SaysChallenge.h"
#include "match/challenges/WordListChallenge.h"

namespace tavomi::test {
namespace {

gameConstructor& Game() { return *gameConstructor::Current(); }

template <class Kind = Challenge>
Kind& Running() {
  return dynamic_cast<Kind&>(*Challenge::Of(Game()));
}

/// Someone who plays the challenges by touches, and knows what is asked without reading it.
class Challenger {
 public:
  explicit Challenger(LangCode language = LangCode::English)
      : player({.veteran = true, .locale = std::string(InfoOf(language).iso)}), bot(player, language) {}

  void Start(const std::string& challenge) {
    player.Do("match " + challenge);
    player.Step(1);
    typed_.clear();
  }

  /// Taps and sends a word that the rule takes, of at least that many letters where there is one.
  std::optional<std::string> PlayAWord(int letters = 0) {
    shortest_ = letters;
    std::optional<std::string> word = FindWord();
    shortest_ = 0;
    if (!word) word = FindWord();
    if (word) Play(*word);
    return word;
  }

  void Play(const std::string& word) {
    EXPECT_TRUE(bot.Spell(word)) << word;
    if (Game().mode.curChallengeType != ChallengeType::TavomiSaysOnlyWords) bot.Send();
    player.Step(0.7f);
    typed_.insert(word);
  }

  /// Sends five tiles that make no word.
  void Strike() {
    do {
      Game().word.CleanSelecteds();
      std::vector<Json> tiles = bot.Tiles("plain");
      std::ranges::rotate(tiles, tiles.begin() + ++strikes_ % 9);
      for (int i = 0; i < 5; ++i) player.TapAt(CentreOf(tiles[i]));
    } while (Game().wordCheck.IsCurWordValid());
    bot.Send();
    player.Step(0.1f);
  }

  std::string Letters() {
    std::string letters;
    for (const Json& tile : bot.Tiles("plain")) letters += tile["letter"].get<std::string>();
    return letters;
  }

  Player player;
  Bot bot;

 private:
  std::optional<std::string> FindWord() {
    const auto found = [&](const Bot::Wanted& wanted) {
      return bot.FindWord(
          [&](const std::string& word) { return utf8::Length(word) >= shortest_ && wanted(word); });
    };
    switch (Game().mode.curChallengeType) {
      case ChallengeType::WordList:
        return found([&](const auto& word) {
          return !typed_.contains(word) && Running<WordListChallenge>().List().Contains(word);
        });
      case ChallengeType::NoRepeatFixedBoard:
      case ChallengeType::NoRepeatFixedLetters:
        return found([&](const auto& word) { return !typed_.contains(word); });
      case ChallengeType::BombChallenge: {
        const std::string bomb = bot.Tiles("bomb").at(0)["letter"];
        const auto defusing = found([&](const std::string& word) { return word.find(bomb) != word.npos; });
        return defusing ? defusing : found([](const std::string&) { return true; });
      }
      default: return found([](const auto& word) { return Running<SaysChallenge>().Task().IsMetBy(word); });
    }
  }

  std::set<std::string> typed_;
  int strikes_ = 0;
  int shortest_ = 0;
};

/// The tiles are those of the board, each in its cell.
void ExpectTilesMatchBoard(Player& player) {
  const ChallengeBoard& board = Running().Board();
  const Json tiles = player.Look()["tiles"];
  ASSERT_EQ(std::ssize(tiles), board.totalTiles());
  for (int cell = 0; cell < board.totalTiles(); ++cell) {
    const Vec2 place = board.GetNewTilePosByIndex(cell);
    ASSERT_EQ(tiles[cell]["letter"], utf8::Encode(board.letters[cell]));
    ASSERT_EQ(tiles[cell]["kind"], board.IsBomb(cell) ? "bomb" : "plain");
    ASSERT_FALSE(tiles[cell]["selected"]);
    ASSERT_NEAR(tiles[cell]["x"], place.x, 0.01);
    // Twelve letters lie on rows that are lower than those of the square board with three rows.
    if (board.totalTiles() == 12) continue;
    ASSERT_NEAR(tiles[cell]["y"], place.y, 0.15);
  }
}

TEST(ChallengeVariants, ThoseThatTheMenuDoesNotOfferCanBePlayedToo) {
  using enum ChallengeType;
  Challenger challenger(LangCode::German);
  Player& player = challenger.player;
  player.Step(1);
  for (const ChallengeType type : {HasLetter, CantStartWith, TavomiSaysOnlyLetters, NoRepeatFixedBoard}) {
    SCOPED_TRACE(NameOf(type));
    MatchMode::Current().ChooseSolo(GameModeKind::Zen, type);
    Scenes::Get().Load("singleplayerGame");
    player.Step(0.1f);
    Game().start.StartGame();
    player.Step(6);

    const std::string before = challenger.Letters();
    ASSERT_TRUE(challenger.PlayAWord());
    EXPECT_GT(Game().stats.score, 0);
    EXPECT_NE(challenger.Letters(), before);
    player.ExpectFlawless();
  }
}

class WholeChallenge : public testing::TestWithParam<std::pair<std::string, LangCode>> {};

INSTANTIATE_TEST_SUITE_P(Each, WholeChallenge,
                         testing::Values(std::pair("says", LangCode::Russian),
                                         std::pair("dictation", LangCode::German),
                                         std::pair("wordlist", LangCode::French),
                                         std::pair("norepeat", LangCode::Italian),
                                         std::pair("bombs", LangCode::Spanish)),
                         [](const auto& info) { return info.param.first; });

TEST_P(WholeChallenge, IsPlayedToItsEnd) {
  Challenger challenger(GetParam().second);
  Player& player = challenger.player;
  challenger.Start(GetParam().first);
  player.Do("reachable off");  // No ad, and so no offer to go on.

  int words = 0;
  while (!Game().state.GameOver) {
    ASSERT_NO_FATAL_FAILURE(ExpectTilesMatchBoard(player));
    player.ExpectFlawless();
    if (Running().ChallengeTimeout > 4) words += challenger.PlayAWord().has_value();
    player.Step(2);
  }

  const ChallengeScore& score = Running().Score();
  EXPECT_GE(words, 3);
  EXPECT_EQ(Game().stats.WordsTyped, words);
  EXPECT_EQ(score.errors, 0);
  EXPECT_GE(score.conditionsCleared, 3);
  EXPECT_EQ(challenger.bot.Score(), score.baseScore + score.bonusScore);
  EXPECT_THAT(player.Do("events").dump(), testing::HasSubstr("Match_Ended"));
}

class ChallengeLanguage : public testing::TestWithParam<LanguageInfo> {};

INSTANTIATE_TEST_SUITE_P(Each, ChallengeLanguage, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ChallengeLanguage, AllFiveStartAndTheirTextsFit) {
  Challenger challenger(GetParam().code);
  for (const std::string challenge : {"dictation", "wordlist", "bombs", "norepeat"}) {
    challenger.Start(challenge);
    const std::string word = challenger.PlayAWord().value();
    EXPECT_GT(challenger.bot.Score(), 0) << challenge;
    if (challenge == "norepeat") challenger.Play(word);
    challenger.player.ExpectFlawless();
  }

  challenger.Start("says");
  for (std::set<ChallengeType> shown; shown.size() < 4;) {
    shown.insert(Running<SaysChallenge>().Task().condition);
    challenger.player.ExpectFlawless();
    ASSERT_TRUE(challenger.PlayAWord());
  }
}

class ChallengeTest : public testing::Test, protected Challenger {
 protected:
  void TearDown() override { player.ExpectFlawless(); }
};

/// Whether two rects of the driver share some of the screen.
bool Overlap(const Json& a, const Json& b) {
  const auto [ax, ay, aw, ah] = a.get<std::array<float, 4>>();
  const auto [bx, by, bw, bh] = b.get<std::array<float, 4>>();
  return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah;
}

TEST_F(ChallengeTest, ThePraiseOfALongWordHidesNeitherTheNextTaskNorTheBoard) {
  for (const std::string challenge : {"says", "dictation", "wordlist"}) {
    SCOPED_TRACE(challenge);
    Start(challenge);
    std::set<std::string> praises;
    for (int key = 1; key <= 6; ++key) praises.insert(GetText(fmt::format("WordLength{}", key)));
    std::optional<Json> praise;
    while (!praise) {
      ASSERT_FALSE(bot.IsOver()) << "no long word";
      if (utf8::Length(PlayAWord(5).value()) < 5) continue;
      const Json seen = player.Look();
      for (const Json& text : seen["texts"]) {
        if (praises.contains(text["text"].get<std::string>())) praise = text;
      }
      ASSERT_TRUE(praise);
    }

    const Json seen = player.Look();
    for (const Json& text : seen["texts"]) {
      // The points of the word drop away behind it.
      if (text == *praise || text["text"].get<std::string>().starts_with('+')) continue;
      EXPECT_FALSE(Overlap(text["rect"], (*praise)["rect"])) << text["text"];
    }
    for (const Json& tile : seen["tiles"]) EXPECT_FALSE(Overlap(tile["rect"], (*praise)["rect"]));
    for (const Json& control : seen["controls"]) {
      EXPECT_FALSE(Overlap(control["rect"], (*praise)["rect"])) << control["name"];
    }
  }
}

TEST_F(ChallengeTest, SaysShowsItsTaskAndCountsAnyOtherWordAsAStrike) {
  Start("says");
  const ChallengeTask& task = Running<SaysChallenge>().Task();
  while (task.condition != ChallengeType::StartsWith) ASSERT_TRUE(PlayAWord());
  EXPECT_TRUE(player.Sees("Starts with"));

  const int score = bot.Score();
  const std::string letters = Letters();
  Play(bot.FindWord([&](const auto& word) { return !task.IsMetBy(word); }).value());
  EXPECT_EQ(Game().strikes.Incorrect, 1);
  EXPECT_EQ(bot.Score(), score);
  EXPECT_EQ(Letters(), letters);
}

TEST_F(ChallengeTest, WordListPeeksRerollsAndCountsEachWordOnce) {
  Start("wordlist");
  const WordList& list = Running<WordListChallenge>().List();
  EXPECT_EQ(player.Do("prefs")["prefs"]["wordListType"], 2);

  const std::string second = list.Entries().at(1).word.substr(1);
  const Vec2 peek = CentreOf(player.WaitFor("WordListButton"));
  EXPECT_FALSE(player.Sees("2. "));
  player.Down(peek);
  EXPECT_TRUE(player.Sees("2. ") && player.Sees(second));
  player.Up(peek + Vec2(0, 300));
  EXPECT_FALSE(player.Sees("2. "));

  EXPECT_FALSE(player.CanTap("Reroll"));
  const std::string letters = Letters();
  player.TapAt(CentreOf(bot.Tiles("plain").at(0)));
  player.Tap("Reroll");
  player.Step(6.8f);
  EXPECT_NE(Letters(), letters);
  EXPECT_EQ(player.Look()["word"], "");
  EXPECT_FALSE(player.CanTap("Reroll"));
  player.Step(0.4f);
  EXPECT_TRUE(player.CanTap("Reroll"));

  const std::string word = PlayAWord().value();
  EXPECT_EQ(bot.Score(), 2 * std::ssize(word));
  Running().CheckChallengeWin(word, false, false);
  EXPECT_TRUE(player.Sees(fmt::format("1 / {}", list.Entries().size())));

  player.Step(1);
  while (!bot.IsOver()) ASSERT_TRUE(PlayAWord());
  EXPECT_EQ(Running().Score().baseScore, 2 * list.charsOnListTyped());
  EXPECT_EQ(Running().Score().conditionsCleared, Running().ChallengeTimeout);
}

TEST_F(ChallengeTest, NoRepeatKeepsItsLettersAndAlternatesItsBoards) {
  for (const std::size_t cells : {9, 12, 9}) {
    Start("norepeat");
    const std::string letters = Letters();
    EXPECT_EQ(letters.size(), cells);
    Play(PlayAWord().value());
    EXPECT_TRUE(player.Sees("Already used!"));
    EXPECT_EQ(Game().strikes.Incorrect, 1);
    EXPECT_EQ(Letters(), letters);
  }
}

TEST_F(ChallengeTest, AWordWithoutABombAddsOneAndABlastIsAStrike) {
  Start("bombs");
  const Json bomb = bot.Tiles("bomb").at(0);
  Play(bot.FindWord(
              [&](const auto& word) { return word.find(bomb["letter"].get<std::string>()) == word.npos; })
           .value());
  EXPECT_TRUE(player.Sees("+ 1"));
  EXPECT_THAT(bot.Tiles("bomb"), testing::AllOf(testing::SizeIs(2), testing::Contains(bomb)));

  // Each blast renews both fuses.
  for (const int strikes : {1, 2}) {
    player.TapAt(CentreOf(bot.Tiles("plain").at(0)));
    player.WaitUntil(
        "a blast", [&] { return Game().strikes.Incorrect == strikes; }, 11);
    player.Step(8);
    EXPECT_EQ(Game().strikes.Incorrect, strikes);
    EXPECT_EQ(player.Look()["word"], "");
    EXPECT_EQ(bot.Tiles("bomb").size(), 2u);
    ExpectTilesMatchBoard(player);
  }
}

TEST_F(ChallengeTest, APartialRerollChangesOnlyTheTilesOfTheWord) {
  Start("bombs");
  Running().rerollOnlyUsedTiles = true;
  ASSERT_TRUE(bot.Spell(bot.FindWord().value()));
  const Json before = player.Look()["tiles"];
  bot.Send();
  player.Step(0.7f);

  ExpectTilesMatchBoard(player);
  EXPECT_EQ(bot.Tiles("bomb").size(), 1u);
  const Json after = player.Look()["tiles"];
  for (std::size_t cell = 0; cell < before.size(); ++cell) {
    EXPECT_TRUE(before[cell]["selected"] || before[cell]["letter"] == after[cell]["letter"]);
  }
}

/// Stands in for the panel: notes why it was opened, and waits to be answered.
struct WaitingOffer : Component, LastChanceOffer {
  bool LastChancePanel() override {
    causes.push_back(Running().OfferCause());
    return true;
  }
  std::vector<ContinueCause> causes;
};

TEST_F(ChallengeTest, TheClockAndTheStrikesAreEachForgivenOnceAlsoWhenTheyComeTogether) {
  player.Do("reachable on");
  Start("dictation");
  WaitingOffer& offer = Game().GetObject().Add<WaitingOffer>();
  Game().offer.Connect(offer);
  int& seconds = Running().ChallengeTimeout;
  EXPECT_EQ(seconds, 89);

  Strike();
  Strike();
  player.WaitUntil(
      "the warning", [&] { return Game().hud.field.RedBg.color.a > 0; }, 90);
  EXPECT_EQ(seconds, 10);
  player.WaitUntil("the last second", [&] { return seconds == 1; });
  Strike();
  for (const std::size_t offers : {1, 2}) {
    player.Step(2);
    ASSERT_EQ(offer.causes.size(), offers);
    Game().lastChance.ContinueAfterAd(true);
    EXPECT_GE(seconds, 44);
  }
  EXPECT_THAT(offer.causes, testing::ElementsAre(ContinueCause::TimeUp, ContinueCause::Strikes));

  player.Step(42);
  EXPECT_FALSE(bot.IsOver());
  player.Step(4);
  EXPECT_TRUE(bot.IsOver());
  EXPECT_EQ(offer.causes.size(), 2u);
}

}  // namespace
}  // namespace tavomi::test
