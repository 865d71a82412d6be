/*
 * Tests friends and invitations between two real games on one server: adding by ID, deleting, and
 * challenging either from the friends list or from the bar that announces a friend. Each test
 * starts with Ann's list open and usually adds Bob first, since a challenge needs him there. The
 * invitation then travels through the server to the other game, and the tests check both screens
 * as it is accepted, declined, withdrawn or left unanswered. The last test drives the bar
 * directly, without a server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "e2e/VersusPlayers.h"
#include "online/BackendFriendMatch.h"

namespace tavomi::test {
namespace {

// Taps only after the control has appeared and had 0.4 s to settle, then lets 0.6 s pass for its
// effect. Each press thus costs at least a second of game time, which counts against notices that
// leave by themselves.
void Press(Player& player, std::string_view control) {
  player.WaitFor(control);
  player.Step(0.4f);
  player.Tap(control);
  player.Step(0.6f);
}

/// From the lobby's header.
std::string IdOf(Player& player) {
  const std::regex id("ID: ([0-9]+)");
  // Declared outside the predicate because the match keeps iterators into this string, which must
  // live until found[1] is copied.
  std::string texts;
  std::smatch found;
  player.WaitUntil("the ID",
                   [&] { return std::regex_search(texts = player.Look()["texts"].dump(), found, id); });
  return found[1];
}

class FriendsTest : public testing::Test {
 protected:
  // The members are initialised before this body runs, so both IDs have been read from the lobby's
  // header before the list opens.
  FriendsTest() { Press(ann, "FriendMatch"); }

  /// Ann sends the form, and closes it after the answer.
  void Add(const std::string& typed, std::string_view answer) {
    Press(ann, "AddFriend");
    ann.Fill("NewFriendInputField", typed);
    Press(ann, "AddFriendPopupButton");
    ann.WaitForText(answer);
    ann.ExpectFlawless();
    Press(ann, "AddFriendPopupCancel");
  }

  void AddBob() {
    // The space and the plus sign are deliberate: an ID typed like this must still be recognised.
    Add(" +" + bobsId, "is now on your list");
    ann.WaitForText("(1) Online");
  }

  void InviteBob() {
    // An earlier invitation may have closed the list, so it is opened only when Bob's row cannot
    // be tapped.
    if (!ann.CanTap(bobsRow)) Press(ann, "FriendMatch");
    Press(ann, bobsRow);
    Press(ann, "Invite");
    bob.WaitForText("Ann challenges you");
  }

  void BobComesOnline() {
    bob.Restart();
    ann.WaitForText("Bob is online");
  }

  void AnnChallengesFromTheBar() {
    BobComesOnline();
    // On a notice that a friend is online, the bar's accept button sends the challenge; on an
    // invitation it accepts one.
    Press(ann, "InvitationAccept");
    bob.WaitForText("Ann challenges you");
  }

  void ExpectAMatch() {
    both.AcceptEachOther();
    ann.ExpectFlawless();
    bob.ExpectFlawless();
  }

  VersusPlayers both;
  Player& ann = both.ann;
  Player& bob = both.bob;
  // Order matters within this line too: bobsRow is built from bobsId, so an ID of 12 gives
  // "Friend12".
  const std::string annsId = IdOf(ann), bobsId = IdOf(bob), bobsRow = "Friend" + bobsId;
};

TEST_F(FriendsTest, AFriendIsAddedByIdFollowedAndDeleted) {
  // Ann's own ID, one with a letter, one too large for 32 bits, and one that is neither player's
  // all get the same refusal. A friend already on the list gets it as well, below.
  for (const std::string& typed : {annsId, bobsId + "x", std::string("99999999999"), std::string("987654")})
    Add(typed, "No new friend");
  AddBob();
  Add(bobsId, "No new friend");

  bob.Kill();
  ann.WaitForText("(1) Offline");
  EXPECT_TRUE(ann.Sees("(0) Online"));
  EnterLobby(ann);
  Press(ann, "FriendMatch");
  EXPECT_FALSE(ann.CanTap(bobsRow)) << "a load folds the offline group";
  Press(ann, "OfflineGroup");

  const Vec2 row = CentreOf(ann.WaitFor(bobsRow));
  ann.Swipe(row, row - Vec2(0, 20));
  ann.Step(1);
  EXPECT_FALSE(ann.CanTap("DeleteFriends")) << "a drag selects nobody";
  Press(ann, bobsRow);
  EXPECT_TRUE(ann.CanTap("Invite"));
  // Bob's row is selected at this point; pressing twice must leave nobody selected.
  Press(ann, "SelectAll");
  Press(ann, "SelectAll");
  EXPECT_FALSE(ann.CanTap("Invite"));

  Press(ann, "DeleteFriends");
  const Vec2 cancel = CentreOf(ann.WaitFor("AddFriendPopupCancel"));
  // Two taps on the same spot with no wait between them, so the second meets a dialog that is
  // already closing. The next press must still be able to open it afresh.
  ann.TapAt(cancel);
  ann.TapAt(cancel);
  Press(ann, "DeleteFriends");
  Press(ann, "AddFriendPopupButton");
  ann.WaitForText("no longer on your list");
  // The same button first confirms the deletion and then closes the answer.
  Press(ann, "AddFriendPopupButton");
  EXPECT_TRUE(ann.Sees("(0) Offline"));
  EXPECT_TRUE(ann.CanTap("AddFriend"));
}

TEST_F(FriendsTest, AFailedDeletionKeepsTheRowAndSigningOutEmptiesTheList) {
  AddBob();
  EnterLobby(ann);
  Press(ann, "FriendMatch");
  // Waits for the row so that the list is known to be loaded; otherwise an empty list after
  // signing out would prove nothing.
  ann.WaitFor(bobsRow);
  Press(ann, "FriendsClose");
  Press(ann, "AccountSettings");
  Press(ann, "Logout");
  SignUp(ann, "Cat");
  Press(ann, "FriendMatch");
  EXPECT_TRUE(ann.Sees("Nobody here yet"));

  AddBob();
  both.server.Kill();
  Press(ann, bobsRow);
  Press(ann, "DeleteFriends");
  Press(ann, "AddFriendPopupButton");
  ann.WaitForText("Nobody was deleted");
  Press(ann, "AddFriendPopupButton");
  // Invite needs a selection, so this shows that the row is still there and still selected.
  EXPECT_TRUE(ann.CanTap("Invite"));
}

TEST_F(FriendsTest, AnInvitationFromTheLobbyIsDeclinedWithdrawnAndAccepted) {
  AddBob();
  InviteBob();
  Press(bob, "InvitationDecline");
  ann.WaitForText("can't play right now");
  Press(ann, "StatusPopBtn");

  InviteBob();
  Press(ann, "CancelMatch");
  bob.WaitForText("called off");
  EXPECT_FALSE(bob.CanTap("InvitationAccept"));
  bob.Step(4);
  EXPECT_FALSE(bob.Sees("called off"));

  InviteBob();
  Press(bob, "InvitationAccept");
  ExpectAMatch();
}

TEST_F(FriendsTest, AnInvitationWhoseHostHasGoneIsCalledOff) {
  AddBob();
  ann.Do("open titlescreen");
  Press(bob, "FriendMatch");
  Press(bob, "AddFriend");
  bob.Fill("NewFriendInputField", annsId);
  Press(bob, "AddFriendPopupButton");
  bob.WaitForText("is now on your list");
  Press(bob, "AddFriendPopupCancel");
  Press(bob, "Friend" + annsId);
  Press(bob, "Invite");
  ann.WaitForText("Bob challenges you");
  bob.Kill();
  // The server hears of it in its own time, which game time may outrun.
  for (int tries = 0; tries < 100 && !ann.Sees("called off"); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ann.Step(0.1f);
  }
  EXPECT_TRUE(ann.Sees("called off"));
  EXPECT_FALSE(ann.CanTap("InvitationAccept"));
  ann.Step(4);
  EXPECT_FALSE(ann.Sees("Bob challenges you"));
  ann.ExpectFlawless();
}

TEST_F(FriendsTest, AnInvitationIsAcceptedOverAPausedSoloMatch) {
  AddBob();
  bob.Do("match classic");
  bob.Back();
  // Game time stands still from here on in Bob's match, and the invitation must still appear and
  // be usable.
  bob.WaitUntil("the pause", [&] { return bob.Look()["timeScale"] == 0; });
  InviteBob();
  Press(bob, "InvitationAccept");
  bob.WaitForScene("multiplayerSelect");
  ExpectAMatch();
}

TEST_F(FriendsTest, AChallengeFromTheBarIsIgnoredWithdrawnDeclinedAndAccepted) {
  AddBob();
  ann.Do("open titlescreen");
  AnnChallengesFromTheBar();
  ann.WaitForText("didn't answer", 30);
  // Lets the message go before the next round, which waits for new ones.
  ann.Step(4);

  AnnChallengesFromTheBar();
  Press(ann, "InvitationDecline");
  bob.WaitForText("called off");

  AnnChallengesFromTheBar();
  Press(bob, "InvitationDecline");
  ann.WaitForText("called off");
  ann.Step(4);

  AnnChallengesFromTheBar();
  Press(bob, "InvitationAccept");
  ann.WaitForScene("multiplayerSelect");
  ExpectAMatch();
}

TEST_F(FriendsTest, AChallengeFromTheBarDuringASoloMatchEndsInAMatch) {
  AddBob();
  ann.Do("match classic");
  AnnChallengesFromTheBar();
  // Sending the challenge leaves Ann in her solo match; only Bob's acceptance takes her to the
  // lobby.
  EXPECT_EQ(ann.Scene(), "singleplayerGame");
  Press(bob, "InvitationAccept");
  ann.WaitForScene("multiplayerSelect");
  ExpectAMatch();
}

TEST_F(FriendsTest, ANoticeLeavesByItselfAndInTheLobbyChallengesFromThere) {
  AddBob();
  ann.Back();
  ann.Step(1);
  BobComesOnline();
  ann.Step(7);
  EXPECT_FALSE(ann.Sees("Bob is online"));

  AnnChallengesFromTheBar();
  ann.WaitForText("Waiting for your friend");
  // In the lobby the waiting is shown there and not on the bar, so the bar offers nothing to
  // withdraw.
  EXPECT_FALSE(ann.CanTap("InvitationDecline"));
  Press(bob, "InvitationAccept");
  ExpectAMatch();
}

TEST(InvitationBarTest, AnInvitationReplacesANoticeThatIsSlidingOutAndStays) {
  Player player({.veteran = true});
  player.WaitForScene("titlescreen");
  InvitationQueue& queue = BackendFriendMatch::Instance().invitations;
  const auto bob = std::make_shared<FriendReference>(FriendReference{.friendId = "bob", .friendName = "Bob"});
  queue.NotifyFriendIsOnline(bob);
  // Long enough for the notice to have begun sliding out, which is when the invitation has to take
  // its place.
  player.Step(6.1f);
  queue.bar->ShowNewInvitation({"Cat", "room"});
  // A notice that comes while an invitation is showing must not replace it. The 10 s that follow
  // outlast a notice, so whatever is still visible is the invitation.
  queue.bar->FriendIsOnline(bob);
  player.Step(10);
  EXPECT_TRUE(player.Sees("Cat challenges you"));
  EXPECT_TRUE(player.CanTap("InvitationAccept"));
}

}  // namespace
}  // namespace tavomi::test
