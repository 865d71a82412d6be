#include "core/MatchMode.h"
#include "engine/text/Markup.h"
#include "online/OnlineGame.h"
#include "online/base/Backend.h"

namespace tavomi::test {
namespace {

struct VersusTest : OnlineTest {
  void Meet(GameVariation variation = GameVariation::Plain) {
    bob.Host(variation);
    Versus().StartMatchMaking(variation);
    game.Settle();
    bob.SayHello();
    Told();
  }
  void Play() {
    Meet();
    Versus().AcceptMatch({});
    bob.Say({"A"});
    game.Settle();
    Versus().SendReadyMessage(0, {});
    bob.Say({"R", 0});
    bob.Say({"U", 0, "", "40"});
    ASSERT_EQ(Told(), (Texts{"match", "start bare", "0 cells"}));
    game.started = true;
    Data().profile.TotalScore = 100;
  }
  DbValue Mailbox() {
    game.Settle();
    return bob.Get(bob.seat.Opposite().MailboxPath());
  }
};

TEST_F(VersusTest, TheHandshakeAndTheMessagesHaveTheirFixedForm) {
  Meet();
  Data().profile.TotalScore = 70;
  Data().purchases.userHasUnlimitedSubscription = true;
  Versus().outbox.SendHandshake();
  EXPECT_EQ(Mailbox(),
            DbValue::List({"H", "3", 0, 70, 0, 0, 3, "Ann", 0, Backend().record.myUserNumber, "n", "2"}));
  Versus().SendReadyMessage(15, {BadgeId::FirstAid, BadgeId::Shield});
  EXPECT_EQ(Mailbox(), DbValue::List({"R", 15, "3,9,"}));
  Versus().outbox.SendMyUpdate({{"я", 0, OpTileStat::Normal}, {"0", 71, OpTileStat::Empty}}, 8, {});
  EXPECT_EQ(Mailbox(), DbValue::List({"U", 2, "я,0,1,0,71,0,", "8"}));
  Versus().outbox.SendBetMessage(0, BetState::Cancelled);
  EXPECT_EQ(Mailbox(), DbValue::List({"B", 0, -1}));
}

TEST_F(VersusTest, AReadyRightBehindTheAcceptOrTheRematchWaitsForTheNewScene) {
  Meet(GameVariation::Bets);
  Versus().AcceptMatch({});
  for (const char* gate : {"A", "M"}) {
    bob.Say({gate});
    bob.Say({"R", 25, "3,x,9,"});
    EXPECT_EQ(Told(), Texts{"match"});
    EXPECT_TRUE(MatchMode::Current().IsMultiplayer);
    EXPECT_THAT(Versus().opponent.opBadges, testing::ElementsAre(BadgeId::FirstAid, BadgeId::Shield));
    Versus().SendReadyMessage(10, {});
    EXPECT_EQ(Told(), Texts{"bet up to 25"});
    Versus().IwantRematch();
  }
}

// Whichever seat the player has, an opponent who says all three at once, in whatever order, before the player
// has accepted, is met in the match; the player's own "R" then starts it.
TEST_F(VersusTest, AnOpponentWhoIsReadyBeforeThePlayerAcceptsIsMetInTheMatch) {
  const std::vector<DbValue> hello{"H", "3", 2, 50, 4, 1, 3, bob.name, 0, bob.number, "n"};
  const std::vector<DbValue> accept{"A"}, ready{"R", 0};
  const std::vector<std::vector<DbValue>> orders[] = {{hello, accept, ready}, {hello, ready, accept},
                                                      {accept, hello, ready}, {accept, ready, hello},
                                                      {ready, hello, accept}, {ready, accept, hello}};
  for (const bool annHosts : {true, false}) {
    for (const auto& order : orders) {
      SCOPED_TRACE(fmt::format("Ann {}, {}{}{}", annHosts ? "hosts" : "joins", order[0][0].Text(),
                               order[1][0].Text(), order[2][0].Text()));
      if (annHosts) {
        Versus().StartMatchMaking(GameVariation::Plain);
        game.Settle();
        bob.Join(GameVariation::Plain);
      } else {
        bob.Host(GameVariation::Plain);
        Versus().StartMatchMaking(GameVariation::Plain);
      }
      game.Settle();
      EXPECT_EQ(Told(), Texts{"connected"});
      for (const std::vector<DbValue>& message : order) bob.Say(message);
      EXPECT_EQ(Told(), Texts{"card Bob"});

      Versus().AcceptMatch({});
      EXPECT_EQ(Told(), Texts{"match"});
      Versus().SendReadyMessage(0, {});
      EXPECT_EQ(Told(), Texts{"start bare"});
      EXPECT_EQ(bob.OtherSlot(), ann);

      Versus().LeaveGame(false);
      game.Go(SceneIndex::VersusLobby);
      game.Settle();
      Told();
    }
  }
}

// An accept that comes after the room was given up leads nowhere, though the opponent's came before.
TEST_F(VersusTest, ARoomThatIsBeingLeftLoadsNoMatch) {
  Meet();
  bob.Say({"A"});
  bob.Say({"Z"});
  EXPECT_EQ(Told(), (Texts{"failed", "left"}));
  Versus().AcceptMatch({});
  game.Settle();
  EXPECT_EQ(Told(), Texts{});
  EXPECT_EQ(Data().curScene, SceneIndex::VersusLobby);
}

TEST_F(VersusTest, AnOpponentWhoLeavesDuringTheLoadSendsThePlayerBack) {
  Meet();
  Versus().AcceptMatch({});
  bob.Say({"A"});
  bob.Set(bob.seat.SlotPath(), slot_marker::kLeft);
  game.Settle();
  EXPECT_EQ(Data().curScene, SceneIndex::VersusLobby);
  EXPECT_TRUE(LobbyFlags::Get().WarnOpLeft);
}

TEST_F(VersusTest, EqualMessagesAllArriveAndALossCostsTheOpponentALife) {
  Play();
  bob.Say({"S", 1, 6});
  bob.Say({"S", 1, 6});
  bob.Say({"L", "55"});
  EXPECT_EQ(Told(), (Texts{"trap 1", "trap 6", "trap 1", "trap 6", "won against 55"}));
  EXPECT_EQ(Versus().opponent.card.lives, 2);
}

TEST_F(VersusTest, AnOpponentWhoseGameDiesLoses) {
  Play();
  bob.Restart();
  EXPECT_EQ(AwaitTold(), Texts{"won against 40"});
  game.Settle();
  EXPECT_FALSE(bob.OtherSlot().Exists());
}

TEST_F(VersusTest, QuittingIsPaidForOnce) {
  Play();
  Versus().LeaveGame(true);
  Versus().LeaveGame(true);
  Versus().ConnectionLost(true);
  EXPECT_EQ(Told(), Texts{});
  EXPECT_EQ(bob.OtherSlot(), "d");
  EXPECT_TRUE(LobbyFlags::Get().IleftMidMatch);
  EXPECT_EQ(Data().profile.TotalScore, 80);
  EXPECT_EQ(Data().profile.VersusLives, 2);
  EXPECT_EQ(Data().profile.TmLost, 1);
}

TEST_F(VersusTest, ALostConnectionCostsTheStakeButIsNoLoss) {
  Play();
  server.Kill();
  Versus().outbox.SendMyUpdate({}, 0, {game, [] { ADD_FAILURE(); }});
  Versus().ConnectionLost(true);
  game.Pass(8.1f);
  EXPECT_EQ(Data().curScene, SceneIndex::VersusLobby);
  EXPECT_TRUE(LobbyFlags::Get().IlostConnectionMidMatch);
  EXPECT_EQ(Data().profile.TotalScore, 80);
  EXPECT_EQ(Data().profile.TmLost, 0);

  server.Start();
  game.RunUntil([] { return Backend().connection.IamOnline(); });
  Versus().StartMatchMaking(GameVariation::Plain);
  game.Settle();
  EXPECT_TRUE(bob.Listings(GameVariation::Plain).Exists());
}

TEST_F(VersusTest, DroppingOutForAMomentIsNoWayToWin) {
  Play();
  backend::Db().GoOffline();
  bob.RunUntil([&] { return bob.OtherSlot() == "d"; });
  bob.Set(bob.seat.RoomPath(), {});
  backend::Db().GoOnline();
  game.RunUntil([] { return Data().curScene == SceneIndex::VersusLobby; });
  EXPECT_THAT(Told(), testing::Not(testing::Contains("won against 40")));
  EXPECT_TRUE(LobbyFlags::Get().IlostConnectionMidMatch);
}

TEST_F(VersusTest, AnotherVersionOrAMessageOutOfPlaceEndsTheRoom) {
  for (const std::vector<DbValue>& elements : {std::vector<DbValue>{"H", "2"}, {"L", 5}, {"Z"}}) {
    Meet();
    bob.Say(elements);
    // The search has failed before the room is left: the opponent has not run away.
    EXPECT_EQ(Told(), (Texts{"failed", "left"}));
    EXPECT_EQ(bob.OtherSlot(), "d");
  }
}

// No game says these in the match scene: the one who does has broken the match, and the other is no quitter.
TEST_F(VersusTest, AHandshakeInTheMatchIsTheOpponentsLeaving) {
  struct Stage {
    const char* name;
    bool started, over;
    Texts told;
  };
  const Stage stages[] = {{"running", true, false, {"won against 40"}},
                          {"over", true, true, {"no rematch"}},
                          {"before the start", false, false, {"left"}}};
  for (const auto& [name, started, over, told] : stages) {
    for (const char* version : {"3", "2"}) {
      SCOPED_TRACE(fmt::format("{}, version {}", name, version));
      Play();
      game.started = started;
      game.over = over;
      bob.Say({"H", version, 0, 100, 0, 0, 3, "Hack", 1, bob.number, "n"});
      EXPECT_EQ(Told(), told);
      EXPECT_FALSE(bob.OtherSlot().Exists());
      // Before the start the player goes back to the lobby, told that the opponent has left.
      EXPECT_EQ(Data().curScene == SceneIndex::VersusLobby, !started);
      EXPECT_EQ(LobbyFlags::Get().WarnOpLeft, !started);
      EXPECT_FALSE(LobbyFlags::Get().IleftMidMatch);
      EXPECT_EQ(Data().profile.TotalScore, 100);
      EXPECT_EQ(Data().profile.VersusLives, 3);
      EXPECT_EQ(Data().profile.Chickens, 0);
      EXPECT_FALSE(Data().UserIsChicken(/*ignoreTempChicken=*/false));
      LobbyFlags::Get().WarnOpLeft = false;
      game.Go(SceneIndex::VersusLobby);
      game.Told();
    }
  }
}

TEST_F(VersusTest, SummonsAreNoMoreThanTheLongestWordHasLetters) {
  Play();
  for (const int codes : {1, kLongestWord, kLongestWord + 1, kMirrorCells}) {
    std::vector<DbValue> summons(codes + 1, static_cast<int>(NetSummonKind::Ice));
    summons[0] = "S";
    bob.Say(summons);
    EXPECT_EQ(std::ssize(Told()), codes <= kLongestWord ? codes : 0) << codes;
  }
  EXPECT_EQ(bob.OtherSlot(), ann);
}

TEST_F(VersusTest, AHostilePeerGainsNothing) {
  Play();
  Versus().events.BetReceived.Connect(game, [](BetState, int) { ADD_FAILURE(); });
  Versus().events.OpUsedBadge.Connect(game, [](BadgeId) { ADD_FAILURE(); });
  const std::int64_t huge = std::int64_t{1} << 40;
  std::vector<DbValue> flood(500, 1);
  flood[0] = "S";
  const std::vector<std::vector<DbValue>> ignored{{"A"},
                                                  {"R", 0},
                                                  {""},
                                                  {7},
                                                  {"LL", 1},
                                                  {"Z"},
                                                  {"L"},
                                                  {"L", -1},
                                                  {"L", huge},
                                                  {"W", "x"},
                                                  {"W", true},
                                                  {"B", -5, 4},
                                                  {"B", 5, 2},
                                                  {"B", 5},
                                                  {"V", 19},
                                                  {"V", 999},
                                                  {"S", 0, 7, "ice"},
                                                  flood,
                                                  {"U"},
                                                  {"U", -1, ""},
                                                  {"U", huge, ""},
                                                  {"U", 0, "", "-3"},
                                                  {"H", "3", 1},
                                                  {"L", DbValue::List({1})}};
  for (const auto& elements : ignored) bob.Say(elements);
  bob.Set(bob.seat.MailboxPath(), "L");
  bob.Say({"U", 6, "a,72,1,b,-1,1,c,3,9,a very long letter,2,1,e,71,8,"});
  EXPECT_EQ(Told(), Texts{"1 cells"});
  EXPECT_EQ(Versus().opponent.curOpScore, 40);
  EXPECT_EQ(bob.OtherSlot(), ann);
}

TEST_F(VersusTest, AHostileCardIsTamed) {
  Meet();
  bob.Say({"H", "3", 99, 0, 0, 0, 99, "<size=900>x\n" + std::string(3000, 'y'), 42, std::int64_t{1} << 40});
  game.Settle();
  const Handshake& card = Versus().opponent.card;
  EXPECT_EQ(markup::Parse(card.name, 40).size(), 25u);
  EXPECT_EQ(card, (Handshake{.tier = 12, .lives = 3, .name = card.name}));
}

}  // namespace
}  // namespace tavomi::test
