#include <sys/wait.h>

#include "online/OnlineGame.h"

namespace tavomi::test {
namespace {

using enum GameVariation;
using QuickMatchTest = OnlineTest;

/// More round trips than the longest search takes.
constexpr int kStages = 7;

TEST_F(QuickMatchTest, TakesTheOldestLiveRoomOfAnyWantedVariation) {
  bob.Host(Bets);
  bob.Set(bob.seat.SlotPath(), slot_marker::kLeft);
  bob.Host(Bets);
  const Seat oldest = bob.seat;
  bob.Host(Bets);

  Versus().StartMatchMaking({BetsAndBadges, Bets});
  EXPECT_EQ(Told(), Texts{"connected"});
  EXPECT_EQ(Versus().gameVariation, Bets);
  EXPECT_EQ(Backend().room.MySeat(), oldest.Opposite());
  EXPECT_TRUE(bob.Listings(Bets)[bob.seat.roomKey].Exists());
}

TEST_F(QuickMatchTest, HostsTheFirstVariationAndClearsUpAfterAnOpponentWhoLeaves) {
  Versus().StartMatchMaking({BetsAndBadges, Bets});
  EXPECT_EQ(Told(), Texts{});
  bob.Join(BetsAndBadges);
  bob.SayHello();
  EXPECT_EQ(Told(), (Texts{"connected", "card Bob"}));
  bob.Set(bob.seat.SlotPath(), slot_marker::kLeft);
  EXPECT_EQ(Told(), Texts{"left"});
  EXPECT_FALSE(bob.OtherSlot().Exists());
}

TEST_F(QuickMatchTest, TheLoserOfARaceSearchesOn) {
  Peer cat(server, "Cat");
  bob.Host(Plain);
  Versus().StartMatchMaking(Plain);
  // Answers are delivered only by frames, so Cat gets in while Ann still thinks that the slot is free.
  game.RunUntil([] { return Backend().operation.CurOperation() == OperationType::JoinRoom; });
  Platform::Get().online.CatchUp();
  cat.Join(Plain);
  EXPECT_EQ(Told(), Texts{});
  EXPECT_EQ(bob.OtherSlot(), cat.id);
  EXPECT_EQ(Backend().room.MySeat().value().slot, Slot::Host);
}

TEST_F(QuickMatchTest, ACancelAtAnyStageIsConfirmedOnceAndTrapsNobody) {
  enum class Listed { Nothing, LiveRoom, StaleRoom };
  for (const Listed listed : {Listed::Nothing, Listed::LiveRoom, Listed::StaleRoom}) {
    for (int stage = 0; stage < kStages; ++stage) {
      SCOPED_TRACE(testing::Message() << "listed " << static_cast<int>(listed) << ", stage " << stage);
      if (listed != Listed::Nothing) bob.Host(Plain);
      if (listed == Listed::StaleRoom) bob.Set(bob.seat.SlotPath(), slot_marker::kLeft);
      Versus().StartMatchMaking(Plain);
      for (int i = 0; i < stage; ++i) game.Exchange();
      game.Told();
      Versus().cancellingMatch = true;
      Backend().quickMatch.CancelMatchMaking();

      EXPECT_EQ(Told(), Texts{"left"});
      EXPECT_FALSE(Backend().room.MySeat());
      if (listed != Listed::LiveRoom) {
        const DbValue first = bob.Listings(Plain);
        EXPECT_TRUE(!first.Exists() || first.Children().front().key == bob.seat.roomKey);
        if (listed == Listed::StaleRoom) bob.Set("Versus/AvailableRooms/1/" + bob.seat.roomKey, {});
        continue;
      }
      EXPECT_THAT(bob.OtherSlot().Text(), testing::AnyOf("", "d"));
      bob.Set(bob.seat.RoomPath(), {});
    }
  }
}

TEST_F(QuickMatchTest, AFrozenServerFailsTheSearchAfterEightSecondsAndALaterOneWorks) {
  using enum OperationType;
  struct Stage {
    OperationType operation;
    bool roomIsListed;
    int answers;
  };
  for (const auto [operation, roomIsListed, answers] : {Stage{GetAvailabeRoom, false, 0},
                                                        {CreateRoom, false, 1},
                                                        {SetRoomAvailable, false, 2},
                                                        {GetHostId, true, 1},
                                                        {JoinRoom, true, 2},
                                                        {JoinRoom, true, 3}}) {
    SCOPED_TRACE(NameOf(operation));
    if (operation == GetHostId) bob.Host(Plain);
    FreezeAfter(answers, [&] {
      Versus().StartMatchMaking(Plain);
      for (int i = 1; i < answers; ++i) game.Exchange();
    });
    WaitOutTheTimeoutOf(operation);
    EXPECT_EQ(game.Told(), Texts{"failed"});
    server.Thaw();
    EXPECT_EQ(Told(), Texts{});
    EXPECT_EQ(bob.Listings(Plain).Exists(), roomIsListed);

    Versus().StartMatchMaking(Plain);
    EXPECT_EQ(game.Told(), Texts{"failed"});
    game.RunUntil([] { return Backend().connection.IamOnline(); });
  }
  EXPECT_EQ(bob.OtherSlot(), "d") << "the last claim got through, and was given up";
  bob.Host(Plain);
  Versus().StartMatchMaking(Plain);
  EXPECT_EQ(Told(), Texts{"connected"});
}

TEST_F(QuickMatchTest, AFrozenServerFailsTheSearchWhileItClearsAStaleListing) {
  bob.Host(Plain);
  bob.Set(bob.seat.SlotPath(), slot_marker::kLeft);
  Versus().StartMatchMaking(Plain);
  game.Exchange();
  Platform::Get().online.CatchUp();
  server.Freeze();
  game.Pass(7.9f);
  EXPECT_EQ(game.Told(), Texts{});
  game.Pass(0.2f);
  EXPECT_EQ(game.Told(), Texts{"failed"});
  server.Thaw();
  EXPECT_EQ(Told(), Texts{});
  EXPECT_FALSE(bob.Listings(Plain).Exists());
}

TEST_F(QuickMatchTest, AWaitingHostIsToldOfARestartAndCanHostAgain) {
  Versus().StartMatchMaking(Plain);
  game.Settle();
  RestartServer();
  EXPECT_THAT(Told(), testing::Contains("failed"));
  Versus().StartMatchMaking(Plain);
  game.Settle();
  bob.Join(Plain);
  EXPECT_EQ(Told(), Texts{"connected"});
}

TEST_F(QuickMatchTest, WithoutAServerTheSearchFailsAtOnceAndACancelWithinItsTime) {
  Versus().StartMatchMaking(Plain);
  game.Settle();
  server.Kill();
  game.RunUntil([] { return !Backend().connection.iAmOnline; });
  Backend().quickMatch.CancelMatchMaking();
  game.Pass(8.1f);
  EXPECT_EQ(game.Told(), Texts{"left"});
  Versus().StartMatchMaking(Plain);
  EXPECT_EQ(game.Told(), Texts{"failed"});
}

/// One side of a whole match, in which the host loses. Gives what its screens were told.
Texts PlayThrough(const std::string& url, const std::string& name, const std::function<void()>& waiting) {
  OnlineGame game(url);
  game.SignUp(name);
  Texts told;
  const auto await = [&](std::string_view news) {
    game.RunUntil([&] {
      for (std::string& line : game.Told()) told.push_back(std::move(line));
      return std::ranges::any_of(told, [&](const std::string& line) { return line.starts_with(news); });
    });
  };
  Versus().StartMatchMaking(Badges);
  game.Settle();
  waiting();
  await("connected");
  Versus().outbox.SendHandshake();
  await("card");
  Versus().AcceptMatch({});
  await("match");
  Versus().SendReadyMessage(0, {BadgeId::Tank});
  await("start");
  game.started = game.over = true;
  if (Backend().room.MySeat()->slot == Slot::Host) {
    Versus().outbox.SendSummons({NetSummonKind::Ice});
    Versus().outbox.SendLostMessage(12);
    await("winner");
    Versus().LeaveGame(true);
  } else {
    await("won");
    Versus().outbox.SendWinnerScore(34);
    await("no rematch");
  }
  game.Settle();
  return told;
}

TEST(TwoGames, MeetAndPlayAMatch) {
  const ServerProcess server;
  std::array<int, 2> listed{};
  ASSERT_EQ(pipe(listed.data()), 0);
  const pid_t host = fork();
  if (host == 0) {
    try {
      const Texts told = PlayThrough(server.Url(), "Ann", [&] { close(listed[1]); });
      _exit(told == Texts{"connected", "card Bob", "match", "start", "winner has 34"} ? 0 : 1);
    } catch (const std::exception&) {
      _exit(1);
    }
  }
  close(listed[1]);
  char nothing = 0;
  EXPECT_EQ(read(listed[0], &nothing, 1), 0);
  close(listed[0]);
  EXPECT_EQ(PlayThrough(server.Url(), "Bob", [] {}),
            (Texts{"connected", "card Ann", "match", "start", "trap 5", "won against 12", "no rematch"}));
  int status = -1;
  waitpid(host, &status, 0);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace tavomi::test
