/*
 * Plays Ann's game against Bob's connection to check the friend list, presence news, challenges
 * that Ann sends and invitations that she receives. Ann's side acts through List and FriendMatch;
 * Bob's side reads and writes server paths directly, and the slots of a room tell how an
 * invitation ended. Told returns the messages since it was last read, so its calls mark the stages
 * of a test and their order matters. Some tests call it just to drop earlier messages.
 */
#include "core/MatchMode.h"
#include "engine/text/Markup.h"
#include "online/OnlineGame.h"
#include "online/base/Backend.h"

namespace tavomi::test {
namespace {

struct FriendsTest : OnlineTest {
  FriendList& List() { return Backend().friends; }
  Friend Add(std::int64_t number) {
    return game.Await<const Friend&>([&](auto answer) { List().AddFriendFromNumber(number, answer); });
  }
  auto GetList() {
    return game.Await<const std::optional<FriendList::Friends>&>(
        [&](auto answer) { List().GetFriendList(answer); });
  }
  void SetPresence(const char* presence) { bob.Set(backend::PresencePath(bob.id), presence); }
  /// Bob's invitation, as Ann's game has taken it.
  Seat Invited() {
    bob.Invite(ann);
    game.Settle();
    // The seat across from Bob's, whose slot is where Ann's answer appears.
    return bob.seat.Opposite();
  }
};

TEST_F(FriendsTest, FriendsAreAddedOnceKeepTheirCountAndAreDeleted) {
  Peer cat(server, "Cat");
  List().LoadFriendList();
  EXPECT_FALSE(GetList());
  EXPECT_FALSE(Add(bob.number + 1000));
  const Friend added = Add(bob.number);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->friendName, "Bob");
  EXPECT_EQ(added->won, 4);
  ASSERT_TRUE(Add(cat.number));
  List().UpdateNumOfGamesWithFriend(bob.id);
  // Somebody without a record is stored, but not listed.
  backend::Db().Set(backend::FriendsPath(ann) + "/nobody", "3");
  game.Settle();

  game.Restart();
  // Bob is on the list from before the restart, so a second add gives an empty Friend and leaves
  // his count at 1.
  EXPECT_FALSE(Add(bob.number));
  EXPECT_EQ(GetList().value().size(), 2u);
  EXPECT_EQ(List().GetNumOfGamesWithFriend(bob.id), 1);

  EXPECT_TRUE(game.Await([&](auto answer) { List().DeleteFriendsFromList({bob.id, cat.id}, answer); }));
  // Bob is deleted by now, so his coming online must not be announced.
  SetPresence("Online");
  EXPECT_EQ(Told(), Texts{});
  game.Restart();
  EXPECT_FALSE(GetList());
}

TEST_F(FriendsTest, AStrangersNameIsShownAsItIsWrittenInARowAndOnTheBar) {
  const std::string name = "<size=300><sprite=0>Eve";
  Peer eve(server, "Eve");
  eve.name = name;
  eve.Set(backend::RecordPath(eve.id) + "/Username", name);
  const Friend added = Add(eve.number);
  ASSERT_TRUE(added);
  // The name must come back whole as plain text; a tag taken as markup would be missing from it.
  EXPECT_EQ(markup::PlainText(added->friendName), name);
  eve.Invite(ann);
  const Texts told = Told();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(markup::PlainText(told[0]), "invited by " + name);
}

TEST_F(FriendsTest, AnImportListsOnlyRealPlayersAndNobodyTwice) {
  Peer cat(server, "Cat");
  Add(bob.number);
  List().UpdateNumOfGamesWithFriend(bob.id);
  // Bob is a friend already, the empty id and "nobody" are no players, and "a/b" would split into
  // two levels of a path. Cat alone is added, which makes 2, and Bob keeps his count of 1.
  const Texts ids{bob.id, cat.id, "", "nobody", "a/b"};
  EXPECT_TRUE(game.Await([&](auto answer) { List().CheckFriendsDataAndPresence(ids, answer); }));
  EXPECT_EQ(List().Loaded().size(), 2u);
  EXPECT_EQ(List().GetFriendMatchesCount(), 1);
}

TEST_F(FriendsTest, ASignOutDuringTheLoadLeavesNoList) {
  Add(bob.number);
  game.Restart();
  List().LoadFriendList();
  // One exchange gets the load under way, so the sign-out falls in the middle of it.
  game.Exchange();
  AccountSession::SignOutNow();
  game.Settle();
  EXPECT_FALSE(List().IsLoaded());
  game.SignUp("Cat");
  EXPECT_FALSE(GetList());
}

TEST_F(FriendsTest, AFriendWhoComesOnlineIsAnnouncedWhenAMatchCouldFollow) {
  const Friend added = Add(bob.number);
  SetPresence("Online");
  // Writing the same presence again is no news, so two writes give one message.
  SetPresence("Online");
  EXPECT_EQ(Told(), Texts{"Bob is online"});
  // Without lives no match could follow: the message is left out, but the friend's online mark
  // still changes.
  Data().profile.VersusLives = 0;
  SetPresence("Offline");
  SetPresence("Online");
  EXPECT_EQ(Told(), Texts{});
  // added came from the earlier call and still shows the change, so it shares the entry that
  // presence updates.
  EXPECT_TRUE(added->online);

  // After a server restart Bob counts as offline, while Ann's game has put her own presence back.
  RestartServer();
  game.Settle();
  EXPECT_FALSE(added->online);
  EXPECT_EQ(bob.Get(backend::PresencePath(ann)), "Online");
}

TEST_F(FriendsTest, AFriendWhoIsOnlineAlreadyWhenTheListLoadsIsNoNews) {
  Add(bob.number);
  SetPresence("Online");
  game.Restart();
  List().LoadFriendList();
  EXPECT_EQ(Told(), Texts{});
  EXPECT_TRUE(List().Loaded().at(0)->online);
  SetPresence("Offline");
  SetPresence("Online");
  EXPECT_EQ(Told(), Texts{"Bob is online"});
}

TEST_F(FriendsTest, AnInvitedStrangerCanBeAddedAndTheMatchCounts) {
  FriendMatch().CreateNewRoomFromBtn(bob.id);
  game.Settle();
  bob.JoinInvitation();
  bob.SayHello();
  EXPECT_EQ(Told(), (Texts{"connected", "card Bob", "add button"}));
  EXPECT_EQ(Versus().gameVariation, GameVariation::BetsAndBadges);

  const auto add = [&](auto answer) { List().AddFriendAtMidGame(answer); };
  EXPECT_TRUE(game.Await(add));
  EXPECT_FALSE(game.Await(add));
  Data().results.SaveLastMp({.friendMatch = true});
  EXPECT_EQ(List().GetNumOfGamesWithFriend(bob.id), 1);
}

TEST_F(FriendsTest, AChallengeCancelledAtAnyStageLeavesNoInvitation) {
  for (int stage = 0; stage < 4; ++stage) {
    FriendMatch().CreateNewRoomFromBtn(bob.id);
    // Each exchange lets the challenge get further, so the cancel strikes at four points, after 0
    // to 3 exchanges.
    for (int i = 0; i < stage; ++i) game.Exchange();
    FriendMatch().CancelMatchMaking();
    EXPECT_EQ(Told(), Texts{"left"}) << stage;
    EXPECT_FALSE(bob.Get(backend::InvitationsPath(bob.id)).Exists()) << stage;
  }
}

TEST_F(FriendsTest, AChallengeFromASoloMatchNeverTouchesThatMatch) {
  FriendMatch().invitations.CreateBar();
  game.Go(SceneIndex::Match);
  game.started = true;
  game.Told();
  FriendMatch().CreateNewRoomInBackground(bob.id);
  EXPECT_EQ(Told(), Texts{"sent"});
  bob.JoinInvitation();
  bob.SayHello();
  EXPECT_EQ(Told(), Texts{"joined"});
  EXPECT_TRUE(LobbyFlags::Get().gotOpHandshakeInOtherScene);
  // Bob leaving the room must not disturb the solo match: no message and no change of scene.
  bob.Set(bob.seat.SlotPath(), slot_marker::kLeft);
  EXPECT_EQ(Told(), Texts{});
  EXPECT_EQ(Data().curScene, SceneIndex::Match);
}

TEST_F(FriendsTest, AChallengeWhoseInvitationCannotGoOutIsReportedAsNotSent) {
  FriendMatch().invitations.CreateBar();
  game.Go(SceneIndex::MainMenu);
  game.Told();
  FriendMatch().CreateNewRoomInBackground(bob.id);
  // Lost between the room and its invitation.
  Backend().connection.lostRoomConnection = true;
  EXPECT_EQ(Told(), Texts{"not sent"});
  EXPECT_FALSE(FriendMatch().createInBackground);
  EXPECT_FALSE(bob.Get(backend::InvitationsPath(bob.id)).Exists());
}

TEST_F(FriendsTest, AChallengeThatTimesOutIsForgottenAndOneThatWaitsMovesIntoTheLobby) {
  FriendMatch().invitations.CreateBar();
  game.Go(SceneIndex::MainMenu);
  server.Freeze();
  FriendMatch().CreateNewRoomInBackground(bob.id);
  game.Pass(8.1f);
  EXPECT_EQ(game.Told(), Texts{"not sent"});
  EXPECT_FALSE(FriendMatch().createInBackground);
  RestartServer();

  FriendMatch().CreateNewRoomInBackground(bob.id);
  game.Settle();
  game.Go(SceneIndex::VersusLobby);
  // The invitation is stored under the key of its room, which is what the seat needs to find the
  // slot to reject.
  const std::string key = bob.Get(backend::InvitationsPath(bob.id)).Children().at(0).key;
  bob.Set(Seat{RoomKind::Friend, key, Slot::Client}.SlotPath(), slot_marker::kRejected);
  EXPECT_EQ(Told(), (Texts{"sent", "handed over", "left"}));
}

TEST_F(FriendsTest, AFrozenServerFailsEachStepAfterEightSecondsAndTheNextTryWorks) {
  using enum OperationType;
  // The number is how many answers the server still gives before it freezes: with 1 the room is
  // created and the invitation is the step that hangs.
  for (const auto& [operation, answers] :
       {std::pair{CreateFriendRoom, 0}, {SendInvitation, 1}, {JoinFriendRoom, 0}}) {
    SCOPED_TRACE(NameOf(operation));
    const bool joining = operation == JoinFriendRoom;
    if (joining) Invited();
    game.Told();
    FreezeAfter(answers, [&] { joining ? game.Answer(true) : FriendMatch().CreateNewRoomFromBtn(bob.id); });
    WaitOutTheTimeoutOf(operation);
    EXPECT_EQ(game.Told(), Texts{"invitation failed"});
    server.Thaw();
    // Answers that arrive late, after the thaw, must not bring up a message for a step already
    // given up.
    EXPECT_EQ(Told(), Texts{});
    EXPECT_FALSE(bob.Get(backend::InvitationsPath(bob.id)).Exists());
    if (joining) {
      EXPECT_EQ(bob.OtherSlot(), "d");
    }
    // The first try after a time-out only renews the connection.
    FriendMatch().CreateNewRoomFromBtn(bob.id);
    EXPECT_EQ(game.Told(), Texts{"invitation failed"});
    game.RunUntil([] { return Backend().connection.IamOnline(); });
  }
  FriendMatch().CreateNewRoomFromBtn(bob.id);
  game.Settle();
  bob.JoinInvitation();
  EXPECT_EQ(Told(), Texts{"connected"});
}

TEST_F(FriendsTest, InvitationsQueueAndAcceptingOneDeclinesTheRest) {
  // Three invitations wait, but the bar shows one at a time, so the next message comes after the
  // first is answered.
  const std::array seats{Invited(), Invited(), Invited()};
  EXPECT_EQ(Told(), Texts{"invited by Bob"});
  game.Answer(false);
  EXPECT_EQ(Told(), Texts{"invited by Bob"});
  game.Answer(true);
  EXPECT_EQ(Told(), Texts{"connected"});
  EXPECT_EQ(FriendMatch().currentFriendId, bob.id);
  // Seat 0 was declined by hand and seat 2 by the game when seat 1 was accepted, whose slot now
  // holds Ann's id.
  EXPECT_EQ(bob.Get(seats[0].SlotPath()), "r");
  EXPECT_EQ(bob.Get(seats[1].SlotPath()), ann);
  EXPECT_EQ(bob.Get(seats[2].SlotPath()), "r");
}

TEST_F(FriendsTest, ABusyPlayerDeclinesWithoutDisturbingTheBar) {
  // This one stays on the bar unanswered, while later ones are declined for three reasons in turn:
  // matching is set, no lives are left, or a multiplayer match is under way.
  const Seat shown = Invited();
  game.Told();
  game.matching = true;
  EXPECT_EQ(bob.Get(Invited().SlotPath()), "r");
  game.matching = false;
  Data().profile.VersusLives = 0;
  EXPECT_EQ(bob.Get(Invited().SlotPath()), "r");
  EXPECT_EQ(Told(), Texts{});
  Data().profile.VersusLives = 1;
  MatchMode::Current().IsMultiplayer = true;
  game.Go(SceneIndex::Match);
  EXPECT_EQ(bob.Get(Invited().SlotPath()), "r");
  EXPECT_EQ(bob.Get(shown.SlotPath()), "");
}

TEST_F(FriendsTest, ASignOutDeclinesWhatWaitsAndTheNextAccountStartsAfresh) {
  const std::array seats{Invited(), Invited()};
  EXPECT_EQ(Told(), Texts{"invited by Bob"});
  Backend().account.LogOut();
  game.Pass(1.1f);
  EXPECT_EQ(Told(), Texts{"logged out"});
  // The invitation on the bar and the queued one are both declined, so neither is left open for
  // the next account.
  for (const Seat& seat : seats) EXPECT_EQ(bob.Get(seat.SlotPath()), "r");

  EXPECT_TRUE(
      game.Await([&](auto answer) { Backend().account.Login("Ann@example.org", kPassword, answer); }));
  const Seat next = Invited();
  EXPECT_EQ(Told(), Texts{"invited by Bob"});
  game.Answer(true);
  game.Settle();
  EXPECT_EQ(bob.Get(next.SlotPath()), ann);
}

TEST_F(FriendsTest, AWithdrawnInvitationIsSaidToBeAndCannotBeJoined) {
  const Seat seat = Invited();
  // Bob withdraws by deleting the room and then the invitation to it.
  bob.Set(seat.RoomPath(), {});
  bob.Set(backend::InvitationsPath(ann) + '/' + seat.roomKey, {});
  EXPECT_EQ(Told(), (Texts{"invited by Bob", "withdrawn"}));
  game.Answer(true);
  EXPECT_EQ(Told(), Texts{"invitation failed"});
  // Saying yes to a withdrawn invitation must not bring the deleted room back by writing a slot
  // into it.
  EXPECT_FALSE(bob.Get(seat.SlotsPath()).Exists());
}

}  // namespace
}  // namespace tavomi::test
