/*
 * Plays whole versus matches between two games, Ann's in the test process and Bob's usually in one
 * of his own, and checks what each profile holds afterwards. A typical test has them meet, settles
 * badges or a bet, waits for play, ends the match on one side and compares standings. Ann's steps
 * carry Bob along, so tests that need one side silent send raw commands to a single player
 * instead. Further tests kill games or servers at chosen moments, and the last one examines the
 * queue of incoming traps in a match with one player.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "board/TrapQueue.h"
#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Bot.h"
#include "e2e/Hosts.h"
#include "e2e/MatchFixture.h"
#include "e2e/VersusPlayers.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "support/Postgres.h"
#include "support/ServerProcess.h"
#include "versus/match/Duel.h"

namespace tavomi::test {
namespace {

constexpr const char* kLobby = "multiplayerSelect";
constexpr const char* kMatch = "singleplayerGame";
constexpr int kCoins = 100;

// The defaults are a player whom no match has changed yet, so an expectation names only the fields
// that differ, and Standing{} means that nothing was charged or won.
struct Standing {
  int coins = kCoins, lives = 3, crowns = 0, losses = 0, quits = 0;

  bool operator==(const Standing&) const = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to print both sides of a failed
  // comparison.
  friend void PrintTo(const Standing& s, std::ostream* out) {
    *out << fmt::format("{} coins, {} lives, {} crowns, {} losses, {} quits", s.coins, s.lives, s.crowns,
                        s.losses, s.quits);
  }
};

Standing StandingOf(Player& player) {
  const Json profile = player.Do("profile")["profile"];
  // Filled by position, and every field is an int: reordering the members of Standing without this
  // list would swap values unnoticed.
  return {profile["TotalScore"], profile["VersusLives"], profile["Crowns"], profile["TmLost"],
          profile["Chickens"]};
}

// Compares whole labels, where Player::Sees accepts a part: "5" must not be found in "15".
bool Reads(Player& player, const std::string& text) {
  const Json texts = player.Look()["texts"];
  return std::ranges::any_of(texts, [&](const Json& label) { return label["text"] == text; });
}

/// Through the countdown, to two boards on which nothing falls by itself.
void WaitForPlay(Player& ann, Player& bob, float seconds = 20) {
  for (Player* player : {&ann, &bob}) {
    // The command is refused until there is a match to hold, so it is tried again until it is
    // accepted.
    player->WaitUntil(
        "play", [&] { return player->Try("hold on")["ok"].get<bool>(); }, seconds);
  }
  ann.Step(4);
}

// A step is worth 5 coins, so 2 steps from nothing offer 10. A negative count lowers the present
// offer, and 0 confirms it as it stands.
void Offer(Player& player, int steps) {
  for (int i = 0; i < std::abs(steps); ++i) player.Tap(steps > 0 ? "BetUp" : "BetDown");
  player.Tap("BetConfirm");
  player.Step(0.3f);
}

// Nine tiles are laid and a tenth is dropped on the loser's board, which ends the match. Both
// games are awaited, since the winner's learns of it only over the connection; the winner's extra
// 4 s pass before callers read standings or use the end screen.
void Lose(Player& loser, Player& winner) {
  loser.Do("lay x x x x x x x x x");
  loser.Do("drop plain 1 x");
  for (Player* player : {&loser, &winner})
    player->WaitUntil("the end", [&] { return Bot(*player).IsOver(); });
  winner.Step(4);
}

/// Ann, whose game can be reached directly, and Bob, on the real server; with the PostgreSQL of ctest's
/// `cluster` label, each on a process of their own.
class DuelTest : public testing::Test {
 protected:
  explicit DuelTest(bool balanced = false) : hosts(balanced) {
    // From here on ann.Step moves both games. The purses are set to a known sum because every
    // expectation counts from kCoins.
    ann.PlayAlongside(bob);
    for (Player* player : both) player->Do(fmt::format("set TotalScore {}", kCoins));
  }

  // Works only while Ann is in a match, as Current() is dereferenced unchecked. Bob's duel has no
  // counterpart, because his game runs in another process.
  static Duel& AnnsDuel() { return *gameConstructor::Current()->GetObject().Get<Duel>(); }

  /// Until Ann is in the match scene.
  void Meet(const std::string& variation) {
    bob.Do("meet " + variation + " Bob");
    ann.Step(2);
    ann.Do("meet " + variation + " Ann");
    ann.WaitForScene(kMatch, 60);
  }

  /// As a player would: both sign up in the lobby and find each other by its quick match.
  void MeetInLobby(GameVariation variation) {
    for (const auto& [player, name] : {std::pair{&ann, "Ann"}, {&bob, "Bob"}}) {
      EnterLobby(*player);
      SignUp(*player, name);
    }
    // Qualified, because the member Meet hides the function of the same name in the namespace;
    // WaitForPlay and Lose below need the same.
    test::Meet(ann, bob, variation);
    AcceptEachOther(ann, bob);
  }

  void WaitForPlay(float seconds = 20) { tavomi::test::WaitForPlay(ann, bob, seconds); }

  // Two steps each make the stake of 10 that the tests below expect to change hands.
  void PlayForTen() {
    Meet("bets");
    for (Player* player : both) Offer(*player, 2);
    WaitForPlay();
  }

  static int Score(Player& player) {
    player.Do("lay quartzes");
    Bot bot(player);
    bot.Play("quartz");
    return bot.Score();
  }

  void Lose(Player& loser) { tavomi::test::Lose(loser, &loser == &ann ? bob : ann); }

  /// His connection stays open, but he says nothing.
  void FreezeBob(int seconds) {
    // A raw `step` moves Ann alone, where ann.Step would bring Bob along and let him answer. His
    // clock is then put forward by as much, so that the two agree on the time again.
    ann.Do(fmt::format("step {}", seconds));
    bob.Do(fmt::format("clock {}", seconds));
  }

  static void Surrender(Player& player) {
    for (const char* control : {"Pause", "Quit", "Quit"}) player.Tap(control);
  }

  // The order of these members matters: the players take their addresses from hosts while they are
  // constructed, and `both` points to the players. Destruction runs backwards, so the players go
  // before their servers.
  Hosts hosts;
  Player ann{{.veteran = true, .server = hosts.AnnsUrl()}};
  Player bob{{.veteran = true, .seed = 2, .server = hosts.BobsUrl(), .ownProcess = true}};
  const std::array<Player*, 2> both{&ann, &bob};
};

TEST_F(DuelTest, BadgesAndBetAreSettledOnBothSidesAndAgainAfterARematch) {
  MeetInLobby(GameVariation::BetsAndBadges);
  ann.Tap("Card5");
  for (Player* player : both) player->Tap("LoadoutDone");
  // Ann offers 20 and Bob 10, so there is no deal. One BetDown takes her to 15, still too much,
  // and the last step to 10 settles it.
  Offer(ann, 4);
  Offer(bob, 2);
  for (Player* player : both) player->WaitForText("Your offers differ");
  ann.ExpectFlawless();
  ann.Tap("BetDown");
  bob.WaitForText("Agree on a bet");
  Offer(ann, -1);
  bob.WaitForText("It’s a deal!");
  WaitForPlay();

  // The winner is paid for the points of both boards on top of the stake. Were this 0, the sums
  // below could not show that it was paid.
  const int loot = PointsToTavocoins(Score(ann)) + PointsToTavocoins(Score(bob));
  ASSERT_GT(loot, 0);
  Lose(bob);
  // Exact to the coin, so the card that Ann took and never used has cost her nothing.
  EXPECT_EQ(StandingOf(ann), (Standing{.coins = kCoins + 10 + loot, .crowns = 1}));
  EXPECT_EQ(StandingOf(bob), (Standing{.coins = kCoins - 10, .lives = 2, .losses = 1}));
  bob.Tap("AddFriend");
  bob.WaitForText(GetText("AddFriendSuccessOnHandshakeDesc"));
  ann.Step(4);

  for (Player* player : both) {
    player->ExpectFlawless();
    player->Tap("Retry");
  }
  for (Player* player : both) player->Tap("LoadoutDone");
  Offer(ann, 1);
  Offer(bob, 1);
  WaitForPlay();
  Lose(ann);
  bob.Tap("Menu");
  ann.WaitForText(GetText("GameOverVsP2LeftBtn"));
  ann.Tap("Menu");
  for (Player* player : both) {
    player->WaitForScene(kLobby);
    player->Restart();
  }
  // Read after a restart, so these are saved values, and they add up over both matches: Ann has
  // 100 + 10 + loot - 5, Bob 100 - 10 + 5. Each has lost once and so has 2 of 3 lives.
  EXPECT_EQ(StandingOf(ann), (Standing{.coins = kCoins + 5 + loot, .lives = 2, .crowns = 1, .losses = 1}));
  EXPECT_EQ(StandingOf(bob), (Standing{.coins = kCoins - 5, .lives = 2, .crowns = 1, .losses = 1}));
}

TEST_F(DuelTest, APeekShowsTheOtherBoardAndEndsWithTheMatch) {
  Meet("plain");
  WaitForPlay();
  const int bobsScore = Score(bob);
  ann.Step(8);
  // The two boards share no letter, so a mix-up of them cannot pass unnoticed.
  ann.Do("lay zzzz");
  bob.Do("lay house..w cat....k .x");
  ann.Step(3);

  // Reduces tiles or labels to letter, column and row, so that Ann's labels can be compared with
  // Bob's tiles without matching pixels. Captions and scores drop out, being longer than one
  // letter or no letter at all.
  const auto lettersOf = [](const Json& things, const char* key) {
    std::set<std::tuple<char, int, int>> cells;
    for (const Json& thing : things) {
      const std::string letter = thing[key];
      // Screen to world: the origin is at the centre, y is turned upwards, and 96 pixels are one
      // unit. A thing centred at (366, 480) is at (1, 0).
      const Vec2 world = Vec2(CentreOf(thing).x - 270, 480 - CentreOf(thing).y) / 96.f;
      if (letter.size() != 1 || !std::isalpha(letter[0])) continue;
      cells.emplace(std::tolower(letter[0]), std::floor(world.x / geometry::kColumnStep),
                    (world.y - geometry::kFloorTop) / 0.7f);
    }
    return cells;
  };
  const auto shown = [&] { return lettersOf(ann.Look()["texts"], "text"); };
  const Vec2 peek = CentreOf(ann.WaitFor("Peek"));
  ann.Down(peek);
  EXPECT_EQ(shown(), lettersOf(bob.Look()["tiles"], "letter"));
  EXPECT_TRUE(Reads(ann, std::to_string(bobsScore)));
  // Sliding off the button ends the peek although the finger is still down.
  ann.Move({270, 400});
  EXPECT_EQ(shown(), lettersOf(ann.Look()["tiles"], "letter"));
  EXPECT_FALSE(Reads(ann, std::to_string(bobsScore)));
  ann.Up({270, 400});

  // The finger stays down while the match ends, so no release can restore the view: the end itself
  // has to bring the tile layer back and remove the button.
  ann.Down(peek);
  Lose(bob);
  EXPECT_TRUE(Camera::Main().cullingMask & MaskOf(layer::kTile));
  EXPECT_FALSE(ann.CanTap("Peek"));
}

TEST_F(DuelTest, SummonsTravelBothWays) {
  Meet("plain");
  WaitForPlay();
  const auto useSummon = [](Player& player) {
    Bot bot(player);
    // The check for empty comes first, because the list has no element 0 before the summon
    // appears.
    player.WaitUntil("a summon",
                     [&] { return !bot.Tiles("summon").empty() && bot.Tiles("summon")[0]["landed"]; });
    // The board holds b and g, and the summon supplies the letter between them: with a "u" the
    // word is "bug".
    bot.Play("b" + bot.Tiles("summon")[0]["letter"].get<std::string>() + "g");
    player.Step(1);
  };

  // Each summon with the kind of tile that it must become on Bob's board; the names differ for
  // Big, which arrives as a stone.
  const std::pair<SummonKind, const char*> summons[] = {
      {SummonKind::Ice, "ice"},   {SummonKind::Ghost, "ghost"}, {SummonKind::Spy, "spy"},
      {SummonKind::Big, "stone"}, {SummonKind::Bomb, "bomb"},   {SummonKind::Magnet, "magnet"}};
  for (const auto& [summon, trap] : summons) {
    ann.Do("lay bg");
    bob.Do("lay xxxxxxxx");
    AnnsDuel().summons.SpawnSummon(summon);
    useSummon(ann);
    EXPECT_EQ(Bot(bob).Tiles(trap).size(), 1) << trap;
  }

  // Bob earns his.
  for (int words = 0; words < 10 && Bot(bob).Tiles("summon").empty(); ++words) {
    bob.Do("lay quartzbg");
    Bot(bob).Play("quartz");
  }
  ann.Do("lay xxxxxxxx");
  useSummon(bob);
  const gameConstructor& game = *gameConstructor::Current();
  EXPECT_TRUE(std::ranges::any_of(game.TilesC.ActiveTiles(),
                                  [](auto* tile) { return tile->props.Trap().has_value(); }));
  // Ann's six only; the one that Bob sent her does not count.
  EXPECT_EQ(game.stats.TrapsSent, 6);
}

TEST_F(DuelTest, BadgesAreChosenAgainstTheClockAndShownToTheOpponent) {
  Meet("badges");
  bob.Tap("Card5");
  ann.Tap("LoadoutDone");
  // Bob has picked a card but never confirms, so the start has to wait for the clock; hence the
  // longer limit. His pick must count all the same.
  WaitForPlay(45);
  EXPECT_THAT(MultiplayerController::Instance().opponent.opBadges, testing::ElementsAre(BadgeId::Tank));

  bob.Tap("BadgeSlot1");
  bob.Step(2);
  bob.TapAt({270, 400});
  const Object& hud = gameConstructor::Current()->hud.canvas;
  ann.WaitUntil("Bob's banner", [&] {
    // The name "Badge" alone does not tell whose it is, so the group two levels up decides. The
    // name is compared first, and only matching images have their ancestors looked up.
    return std::ranges::any_of(hud.FindAll<Image>(), [](const Image* image) {
      return image->GetObject().name == "Badge" &&
             image->GetObject().Parent()->Parent()->name == "OpBadgeGroup";
    });
  });
  Lose(ann);
  EXPECT_EQ(StandingOf(bob).crowns, 1);
}

TEST_F(DuelTest, TheStepperStopsAtThePoorerPurseAndTimeUpTakesTheLowerOffer) {
  bob.Do("set TotalScore 23");
  // Forgets that the hint was shown, as it is awaited below.
  ann.Do("pref ShownBetBlob null");
  Meet("bets");
  ann.WaitForText(GetText("BlobTxtBet"));
  const Vec2 up = CentreOf(ann.WaitFor("BetUp"));
  ann.Down(up);
  ann.Step(0.6f);
  EXPECT_TRUE(Reads(ann, "5"));
  // Held down, the button goes on counting, but Bob owns 23 coins, and 20 is the last multiple of
  // 5 that he can pay. His screen shows the 20 as well.
  ann.Step(4);
  ann.Up(up);
  EXPECT_TRUE(Reads(bob, "20"));
  Offer(ann, 0);
  Offer(bob, 3);
  // Sent past the stepper, which would not produce either value. If the -5 were accepted, it would
  // be the lower offer and decide the bet; the result must remain the lower of 20 and 15.
  for (const int lie : {-5, 25})
    MultiplayerController::Instance().outbox.SendBetMessage(lie, BetState::Offer);

  bob.WaitForText(GetText("BetTimeUpBtn"), 60);
  WaitForPlay();
  Lose(bob);
  EXPECT_EQ(StandingOf(ann).coins, kCoins + 15);
  EXPECT_EQ(StandingOf(bob).coins, 23 - 15);
}

TEST_F(DuelTest, ACancelUndoesAnAgreementAndCannotPutOffTheStart) {
  Meet("bets");
  for (Player* player : both) Offer(*player, 2);
  ann.Tap("BetCancel");
  bob.WaitForText("Bet cancelled");
  for (int second = 0; second < 12; ++second) {
    MultiplayerController::Instance().outbox.SendBetMessage(0, BetState::Cancelled);
    ann.Step(1);
  }
  // Twelve seconds of repeated cancelling have passed, so 1 s must be enough here: if a cancel
  // restarted the countdown, this wait would fail.
  WaitForPlay(1);
  Lose(ann);
  for (Player* player : both) EXPECT_EQ(StandingOf(*player).coins, kCoins);
}

TEST_F(DuelTest, UnequalAssertionsSettleOnTheLower) {
  PlayForTen();
  // Both agreed on 10, but Ann's game now asserts 5. Each side must settle on 5, or coins would
  // appear or vanish between them.
  MultiplayerController::Instance().outbox.SendBetMessage(5, BetState::Assertion);
  Lose(bob);
  EXPECT_EQ(StandingOf(ann).coins, kCoins + 5);
  EXPECT_EQ(StandingOf(bob).coins, kCoins - 5);
}

TEST_F(DuelTest, ALossIsSavedThoughTheWinnerNeverAnswers) {
  PlayForTen();
  bob.Do("lay x x x x x x x x x");
  bob.Do("drop plain 1 x");
  // A raw step for Bob alone: Ann's game stands still and cannot answer. He is killed right after
  // his end, so what the restart finds must have been saved without her.
  bob.Do("step 2.5");
  ASSERT_TRUE(Bot(bob).IsOver());
  bob.Kill();
  bob.Restart();
  EXPECT_EQ(StandingOf(bob), (Standing{.coins = kCoins - 10, .lives = 2, .losses = 1}));
}

TEST_F(DuelTest, ALostServerSendsBothToTheLobby) {
  PlayForTen();
  hosts.KillAll();
  for (Player* player : both) {
    player->WaitForScene(kLobby, 25);
    // Neither can win without a server, so both pay the stake and a life, and it counts as
    // quitting, not as a loss.
    EXPECT_EQ(StandingOf(*player), (Standing{.coins = kCoins - 10, .lives = 2, .quits = 1}));
  }
}

enum class Exit { Surrender, Minimise, Kill, Silence };

// One test body for each way of leaving mid-match. The one who stays gets the same in all four
// cases; only the leaver's record and whether his game still runs differ.
class MidMatchExitTest : public DuelTest, public testing::WithParamInterface<Exit> {};

TEST_P(MidMatchExitTest, TheOtherWinsTheStake) {
  PlayForTen();
  switch (GetParam()) {
    case Exit::Surrender: Surrender(bob); break;
    case Exit::Kill: bob.Kill(); break;
    case Exit::Silence: FreezeBob(25); break;
    case Exit::Minimise: bob.Do("background on"); bob.Do("background off");
  }
  ann.WaitForText(GetText("GameOverVsP2LeftBtn"));
  EXPECT_EQ(StandingOf(ann), (Standing{.coins = kCoins + 10, .crowns = 1}));
  ann.Step(4);
  ann.Tap("Menu");
  ann.WaitForScene(kLobby);
  // A killed game has no lobby to return to and cannot be asked for its profile.
  if (GetParam() == Exit::Kill) return;

  bob.WaitForScene(kLobby);
  // A silent player is booked as having quit but not as having lost; the others as both.
  const int losses = GetParam() == Exit::Silence ? 0 : 1;
  EXPECT_EQ(StandingOf(bob), (Standing{.coins = kCoins - 10, .lives = 2, .losses = losses, .quits = 1}));
}

INSTANTIATE_TEST_SUITE_P(, MidMatchExitTest,
                         testing::Values(Exit::Surrender, Exit::Minimise, Exit::Kill, Exit::Silence));

enum class Killed { AnnsProcess, BobsProcessAndGame };

/// A process that holds a player dies mid-match. Ann's game reconnects by itself through her balancer, and
/// ends her old connection on the process that it reaches; Bob's game dies too and is started again, which
/// leaves that to the processes that take his for dead.
class KilledProcessTest : public DuelTest, public testing::WithParamInterface<Killed> {
 protected:
  KilledProcessTest() : DuelTest(/*balanced=*/OnPostgres()) {}

  void SetUp() override {
    if (!OnPostgres()) GTEST_SKIP() << "needs the processes of ctest's cluster label";
  }
};

TEST_P(KilledProcessTest, IsTheOpponentsLostConnectionAndBothCanSearchAgainAtOnce) {
  const bool annsProcess = GetParam() == Killed::AnnsProcess;
  Player& survivor = annsProcess ? bob : ann;
  PlayForTen();
  if (annsProcess) {
    hosts.Anns().Kill();
  } else {
    hosts.Bobs().Kill();
    bob.Kill();
  }
  // Game time would outrun the processes, so it passes no faster than the clock; the survivor must hear of
  // it from a process well before the other's silence made them the winner.
  float waited = 0;
  for (; waited < 11 && !survivor.Sees(GetText("GameOverVsP2LeftBtn")); waited += 0.1f) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // 0.1 s of game time for every 100 ms of real time, so the limit of 11 s holds for both, well
    // under the 25 s of silence used above.
    ann.Step(0.1f);
  }
  ASSERT_TRUE(survivor.Sees(GetText("GameOverVsP2LeftBtn"))) << "after " << waited << " s";
  EXPECT_EQ(StandingOf(survivor), (Standing{.coins = kCoins + 10, .crowns = 1}));
  if (annsProcess) {
    // For her, her server was lost; but her game is back before she does anything.
    ann.WaitForScene(kLobby, 25);
    EXPECT_EQ(StandingOf(ann), (Standing{.coins = kCoins - 10, .lives = 2, .quits = 1}));
    ann.WaitUntil("a connection", [] { return BackendManager::Instance().connection.iAmOnline; });
    ann.WaitForText("Something went wrong");
    ann.Tap("StatusPopBtn");
    // As after any match that her game lost to its connection, a search within 15 s fails, and has it
    // connect afresh.
    Search(ann, GameVariation::Plain);
    ann.WaitForText("Something went wrong");
    ann.Tap("StatusPopBtn");
  } else {
    bob.Restart();
    EnterLobby(bob);
  }
  survivor.Step(4);
  survivor.Tap("Menu");
  survivor.WaitForScene(kLobby);

  test::Meet(ann, bob, GameVariation::Plain);
  AcceptEachOther(ann, bob);
  WaitForPlay();
  // Bob already has a crown if he was the survivor and none if Ann was, so the last match is
  // checked by the difference.
  const int crowns = StandingOf(bob).crowns;
  Lose(ann);
  EXPECT_EQ(StandingOf(bob).crowns, crowns + 1);
}

INSTANTIATE_TEST_SUITE_P(, KilledProcessTest,
                         testing::Values(Killed::AnnsProcess, Killed::BobsProcessAndGame));

TEST_F(DuelTest, WhoeverIsLeftAloneBeforeTheStartReturnsToTheLobbyAndPaysNothing) {
  // Run after each way of breaking off: both are back in the lobby with the standing they began
  // with. The trace names the stage in a failure, and the final steps give both games time before
  // they meet again.
  const auto expectLobby = [&](const char* after) {
    SCOPED_TRACE(after);
    for (Player* player : both) {
      player->WaitForScene(kLobby, 60);
      EXPECT_EQ(StandingOf(*player), Standing{});
    }
    ann.Step(2);
  };

  Meet("bets");
  for (Player* player : both) Offer(*player, 2);
  bob.Tap("BetBack");
  expectLobby("leaving the bet");

  Meet("badges");
  // The loadout must be on screen first, or Back would act on whatever comes before it.
  bob.WaitFor("LoadoutDone");
  bob.Back();
  expectLobby("leaving the loadout");

  Meet("badges");
  ann.Tap("LoadoutDone");
  FreezeBob(50);
  expectLobby("silence at the loadout");

  Meet("both");
  for (Player* player : both) player->Tap("LoadoutDone");
  ann.WaitFor("BetConfirm");
  // This stage has to be the last, since no server is left afterwards. Both confirm only now, when
  // no answer can come.
  hosts.KillAll();
  for (Player* player : both) player->Tap("BetConfirm");
  expectLobby("a lost server");
}

class TouchDuelTest : public testing::TestWithParam<GameVariation> {};

// Leaves out the `meet` shortcut that most tests above use: the players find each other by quick
// match and choose badges and bets by tapping. Only the play itself is still arranged by commands.
TEST_P(TouchDuelTest, EachVariationIsMetPlayedAndSettledByTouchesAlone) {
  const GameVariation variation = GetParam();
  VersusPlayers both;
  Player& ann = both.ann;
  Player& bob = both.bob;
  for (Player* player : {&ann, &bob}) player->Do(fmt::format("set TotalScore {}", kCoins));
  both.QuickMatch(variation);

  if (HasBadges(variation)) {
    // Unused, it is paid back.
    ann.Tap("Card5");
    for (Player* player : {&ann, &bob}) player->Tap("LoadoutDone");
  }
  if (HasBets(variation)) {
    for (Player* player : {&ann, &bob}) {
      player->WaitFor("BetConfirm");
      Offer(*player, 3);
    }
    bob.WaitForText("It’s a deal!");
  }
  WaitForPlay(ann, bob);
  Lose(bob, ann);

  const int stake = HasBets(variation) ? 15 : 0;
  // Restarting first makes this a check of the saved profile, not of what the running game
  // remembers.
  for (Player* player : {&ann, &bob}) player->Restart();
  EXPECT_EQ(StandingOf(ann), (Standing{.coins = kCoins + stake, .crowns = 1}));
  EXPECT_EQ(StandingOf(bob), (Standing{.coins = kCoins - stake, .lives = 2, .losses = 1}));
}

INSTANTIATE_TEST_SUITE_P(, TouchDuelTest,
                         testing::Values(GameVariation::Plain, GameVariation::Bets, GameVariation::Badges,
                                         GameVariation::BetsAndBadges));

using TrapQueueTest = MatchFixture;

// Follows one queue through its timing. Of two magnets and a bomb, nothing has fallen after 0.4 s
// and no bomb after 3.4 s; after 4.4 s one magnet and the bomb are down, and the second magnet is
// still held back.
TEST_F(TrapQueueTest, PacesTrapsKeepsASecondMagnetBackAndYieldsToAShield) {
  gameConstructor& game = Start();
  TrapQueue& queue = TrapQueue::Of(game);
  const auto count = [&](const char* kind) { return bot.Tiles(kind).size(); };
  player.Do("lay .");
  queue.MpSpawnTrap(TrapKind::Magnet);
  queue.MpSpawnTrap(TrapKind::Magnet);
  queue.MpSpawnTrap(TrapKind::Bomb);
  player.Step(0.4f);
  EXPECT_EQ(count("magnet"), 0);
  player.Step(3);
  EXPECT_EQ(count("bomb"), 0);
  player.Step(1);
  EXPECT_EQ(count("magnet"), 1);
  ASSERT_EQ(count("bomb"), 1);
  // The bomb comes down in the magnet's column.
  EXPECT_EQ(bot.Tiles("bomb")[0]["x"], bot.Tiles("magnet")[0]["x"]);

  game.badgeState.Shielded = true;
  player.Step(2);
  game.badgeState.Shielded = false;
  // The board is emptied so that a magnet counted below could only be a new one. There is none:
  // the one held back was given up while the shield was on, not postponed.
  player.Do("lay .");
  player.Step(3);
  EXPECT_EQ(count("magnet"), 0);

  // Bad luck that cannot fall now is only put off.
  queue.DropNow(TrapKind::Magnet);
  queue.DropNow(TrapKind::Magnet);
  // Cleared again after both calls, so the magnet that is counted came down later.
  player.Do("lay .");
  player.Step(2);
  EXPECT_EQ(count("magnet"), 1);
}

}  // namespace
}  // namespace tavomi::test
