/*
 * Plays tables of database calls against a cluster of server processes and checks that each is
 * answered "ok" or "denied" as its row says. SetUp signs up three players, whose ids go into the
 * paths and values, while a fourth connection stays without an account. Play sends the rows one at
 * a time through the connection each names, so what an allowed row writes decides how later rows
 * are answered. Moving a row can therefore change the answers to the rows after it.
 */
#include <gtest/gtest.h>

#include "server/Wire.h"
#include "support/Cluster.h"

namespace tavomi::test {
namespace {

constexpr bool kAllowed = true;
constexpr bool kRefused = false;
// Null stands for absence: setting it removes what is at a path, and listening where nothing is
// stored gives it back.
const Json kNothing;

/// Each table is a story: its steps run in order, and those that are allowed take effect.
class Access : public testing::Test {
 protected:
  struct Step {
    bool allowed;
    Wire& who;
    std::string operation;
    std::string path;
    // Rows that only read leave this out and send null.
    Json value = {};
    // Evaluated where the row is written, as Step is an aggregate, so a failure names the row and
    // not this line. It has to stay last for the rows to leave it out.
    int line = __builtin_LINE();
  };

  void Play(std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
      // One object serves every operation: set takes "value" and update takes "children". A get is
      // answered ok with the unused members present.
      const Json arguments{
          {"path", step.path}, {"value", step.value}, {"children", step.value}, {"listener", 1}};
      // Any third answer, such as "wrong-credentials", fails the row as well. The story goes on
      // after a failure, so one wrong answer may bring others with it; look at the first.
      EXPECT_EQ(step.who.Try("db." + step.operation, arguments), step.allowed ? "ok" : "denied")
          << "line " << step.line << ": " << step.operation << ' ' << step.path << ' ' << step.value;
    }
  }

  void SetUp() override {
    // nobody is left out and so has no account. The ids used below exist only after this loop.
    for (Wire* user : {&host, &guest, &other}) user->SignUp();
    profile = "Users/UserProfiles/" + host.id;
    // What a new room holds: its host's id, and an empty slot for a client to take.
    slots = {{"Host", host.id}, {"Client", ""}};
  }

  // Where there are several processes, each player of a story is on another one, and what one of them is
  // allowed to do must be allowed on all.
  Cluster servers;
  // Declared after servers, so that the connections are made after the processes and destroyed
  // before them.
  Wire host{servers[0]}, guest{servers[1]}, other{servers[2]}, nobody{servers[0]};
  std::string profile;
  Json slots;
};

TEST_F(Access, NoParentIsReadOrWrittenWhole) {
  // With the room in place and host in it, the refusals below cannot be put down to a missing
  // room.
  host.HostRoom("Versus/Rooms/k");
  // The last paths are misspelt on purpose of the test: if the server tidied them, they would
  // reach places with rules of their own. PresenceAndFriends lets a player listen to presence, so
  // dropping the trailing slash here would turn a refusal into an ok.
  for (const std::string& path : std::vector<std::string>{
           "", "/", "Users", "Users/UserProfiles", profile, "Users/Userlist", "Versus", "Versus/Rooms",
           "Versus/Rooms/k/Messages", "Versus/AvailableRooms", "Versus/AvailableRooms/1",
           "Versus/FriendMatchRooms", "Versus/FriendMatchRooms/Invitations", "suggestions-v2",
           ".info/connected", "Elsewhere", profile + "/friends/../UserData", profile + "//presence",
           profile + "/presence/"}) {
    Play({{kRefused, host, "get", path},
          {kRefused, host, "listen", path},
          {kRefused, host, "set", path, "x"},
          {kRefused, host, "set", path, kNothing}});
  }
}

TEST_F(Access, ProfilesAndUserNumbers) {
  const std::string record = profile + "/UserData";
  const Json fields{{"id", 0}, {"Username", "Ann"}, {"Won", 1}, {"Lost", 2}, {"IsChicken", "no"}};
  // An update is judged as a whole: Won alone would be host's to change, but together with an id
  // of 7 it is refused. Unknown fields and values of the wrong type are refused too, and the
  // record takes updates but no set.
  Play({
      {kAllowed, host, "update", record, fields},
      {kRefused, other, "update", record, {{"Won", 9}}},
      {kRefused, nobody, "update", record, {{"Won", 9}}},
      {kRefused, host, "update", record, {{"Won", 9}, {"id", 7}}},
      {kRefused, host, "update", record, {{"Admin", "yes"}}},
      {kRefused, host, "update", record, {{"Won", "many"}}},
      {kRefused, host, "set", record, fields},
      {kAllowed, other, "get", record},
      {kRefused, nobody, "get", record},
      {kAllowed, host, "listen", record + "/id"},
      {kRefused, other, "set", record + "/id", kNothing},
      {kAllowed, other, "get", "Users/Userlist/1"},
      {kRefused, nobody, "get", "Users/Userlist/1"},
      {kRefused, host, "set", "Users/Userlist/1", other.id},
      {kAllowed, host, "update", record, {{"id", kNothing}}},
  });
  // The first row wrote 1 and three refused rows tried 9, so a partly applied update would show
  // here. The last row names only id, and Won must outlive it.
  EXPECT_EQ(other.Get(record + "/Won"), 1) << "a refused update must change nothing";
}

TEST_F(Access, PresenceAndFriends) {
  const std::string presence = profile + "/presence", friends = profile + "/friends";
  // onDisconnect is judged like the write it announces, so other may not leave an "Offline" for
  // host. cancelOnDisconnect writes nothing and is answered ok even without an account or a room.
  // The last row removes two friends of whom only guest was ever stored: removing what is absent
  // is no error.
  Play({
      {kAllowed, host, "set", presence, "Online"},
      {kAllowed, host, "onDisconnect", presence, "Offline"},
      {kRefused, host, "set", presence, "Busy"},
      {kRefused, other, "set", presence, "Offline"},
      {kRefused, other, "onDisconnect", presence, "Offline"},
      {kAllowed, other, "listen", presence},
      {kRefused, nobody, "listen", presence},
      {kAllowed, nobody, "cancelOnDisconnect", presence},
      {kAllowed, host, "cancelOnDisconnect", "Versus/Rooms/gone/Users/Host"},

      {kAllowed, host, "set", friends + "/" + guest.id, "0"},
      {kRefused, other, "set", friends + "/" + other.id, "0"},
      {kAllowed, host, "get", friends},
      {kRefused, guest, "get", friends},
      {kRefused, guest, "update", friends, {{guest.id, kNothing}}},
      {kAllowed, host, "update", friends, {{guest.id, kNothing}, {other.id, kNothing}}},
  });
}

TEST_F(Access, QuickRooms) {
  const std::string room = "Versus/Rooms/k", hostSlot = room + "/Users/Host",
                    clientSlot = room + "/Users/Client";
  // Each player writes one mailbox and listens to the opposite one; the rows below try the wrong
  // pairings as well.
  const std::string fromHost = room + "/Messages/HostMessages",
                    fromClient = room + "/Messages/ClientMessages";
  // The braces make this an array holding one string, not a string.
  const Json message{"A"};
  // The client slot goes from empty to guest's id to "d", and no other way: "d" is refused while
  // the slot is empty, and other cannot take it afterwards. Repeating one's own last write is
  // allowed. Guest may still send a message when both slots say "d". Only a player of the room can
  // remove it, yet once it is gone, removing it again is allowed even to other, while writes into
  // it are refused.
  Play({
      {kRefused, guest, "set", clientSlot, guest.id},
      {kRefused, host, "set", fromHost, message},
      {kRefused, nobody, "set", room + "/Users", {{"Host", ""}, {"Client", ""}}},
      {kRefused, other, "set", room + "/Users", slots},
      {kRefused, host, "set", room + "/Users", {{"Host", host.id}, {"Client", guest.id}}},
      {kAllowed, host, "set", room + "/Users", slots},
      {kRefused, other, "set", room + "/Users", {{"Host", other.id}, {"Client", ""}}},
      {kAllowed, other, "get", hostSlot},
      {kAllowed, other, "get", clientSlot},
      {kRefused, nobody, "get", hostSlot},
      {kRefused, host, "get", room},
      {kAllowed, host, "listen", fromClient},
      {kRefused, guest, "listen", fromHost},
      {kRefused, guest, "set", clientSlot, "d"},
      {kRefused, host, "set", clientSlot, host.id},
      {kRefused, guest, "set", clientSlot, other.id},
      {kAllowed, guest, "set", clientSlot, guest.id},
      {kAllowed, guest, "set", clientSlot, guest.id},
      {kRefused, other, "set", clientSlot, other.id},
      {kRefused, host, "set", room + "/Users", slots},
      {kRefused, guest, "set", clientSlot, "r"},

      {kAllowed, guest, "listen", fromHost},
      {kRefused, other, "get", fromHost},
      {kRefused, other, "listen", fromClient},
      {kAllowed, host, "set", fromHost, message},
      {kRefused, host, "set", fromClient, message},
      {kRefused, guest, "set", fromHost, message},
      {kRefused, other, "set", fromClient, message},

      {kAllowed, guest, "onDisconnect", clientSlot, "d"},
      {kRefused, guest, "onDisconnect", hostSlot, "d"},
      {kRefused, guest, "set", hostSlot, "d"},
      {kRefused, host, "set", clientSlot, "d"},
      {kRefused, host, "set", hostSlot, other.id},
      {kAllowed, guest, "set", clientSlot, "d"},
      {kAllowed, guest, "set", clientSlot, "d"},
      {kRefused, other, "set", clientSlot, other.id},
      {kAllowed, host, "set", hostSlot, "d"},
      {kAllowed, host, "set", hostSlot, "d"},
      {kAllowed, guest, "set", fromClient, message},

      {kRefused, other, "set", room, kNothing},
      {kAllowed, guest, "set", room, kNothing},
      {kAllowed, other, "set", room, kNothing},
      {kRefused, host, "set", fromHost, message},
      {kRefused, host, "set", hostSlot, "d"},
  });
}

TEST_F(Access, Listings) {
  const std::string list = "Versus/AvailableRooms/2";
  // One room for each state that a listing can be found in. All four are listed while still open,
  // because a listing without a room is refused, as the row for "unknown" shows.
  for (const std::string key : {"open", "claimed", "left", "gone"}) {
    host.HostRoom("Versus/Rooms/" + key);
    Play({{kRefused, other, "set", list + "/" + key, ""}, {kAllowed, host, "set", list + "/" + key, ""}});
  }
  // From here three listings no longer lead to a waiting host: one room has a client, one has lost
  // its host and one is removed.
  guest.Set("Versus/Rooms/claimed/Users/Client", guest.id);
  host.Set("Versus/Rooms/left/Users/Host", "d");
  host.Set("Versus/Rooms/gone", kNothing);
  // Any player with an account may clear away a listing whose room cannot be joined, but that of
  // an open room belongs to its host. Once host has removed "open", the same request from other is
  // allowed, as nothing is left to protect.
  Play({
      {kAllowed, other, "first", list},
      {kRefused, nobody, "first", list},
      {kRefused, other, "first", "Users/Userlist"},
      {kRefused, host, "set", "Versus/AvailableRooms/5/open", ""},
      {kRefused, host, "set", list + "/open", "x"},
      {kRefused, host, "set", list + "/unknown", ""},
      {kRefused, other, "set", list + "/open", kNothing},
      {kRefused, nobody, "set", list + "/gone", kNothing},
      {kAllowed, other, "set", list + "/claimed", kNothing},
      {kAllowed, other, "set", list + "/left", kNothing},
      {kAllowed, other, "set", list + "/gone", kNothing},
      {kAllowed, host, "set", list + "/open", kNothing},
      {kAllowed, other, "set", list + "/open", kNothing},
  });
}

TEST_F(Access, FriendRoomsAndInvitations) {
  const std::string room = "Versus/FriendMatchRooms/k", hostSlot = room + "/Users/Host";
  const std::string clientSlot = room + "/Users/Client",
                    inbox = "Versus/FriendMatchRooms/Invitations/" + guest.id;
  // The key is that of the room, which ties the invitation to it.
  const Json invitation{{"k", "Ann"}};
  // "Invitations" stands where a room's key would, so the first row makes sure that it cannot be
  // used as one. An invitation needs its room, and guest can neither read nor join before being
  // invited; with guest invited, the room cannot invite other too. Guest removes the invitation
  // before joining, so the right to join must not hang on it. The last rows use the key again and
  // remove the room first: host must still be able to withdraw the invitation.
  Play({
      {kRefused, host, "set", "Versus/FriendMatchRooms/Invitations/Users", slots},
      {kRefused, host, "update", inbox, invitation},
      {kAllowed, host, "set", room + "/Users", slots},
      {kRefused, guest, "get", hostSlot},
      {kRefused, guest, "set", clientSlot, guest.id},
      {kRefused, other, "update", inbox, invitation},
      {kAllowed, host, "update", inbox, invitation},
      {kRefused, host, "update", "Versus/FriendMatchRooms/Invitations/" + other.id, invitation},
      {kAllowed, guest, "listen", inbox},
      {kRefused, host, "listen", inbox},
      {kRefused, host, "set", inbox, kNothing},
      {kRefused, other, "set", inbox + "/k", kNothing},
      {kAllowed, host, "listen", clientSlot},
      {kRefused, other, "get", room + "/Users"},
      {kRefused, other, "listen", hostSlot},

      {kAllowed, guest, "set", inbox + "/k", kNothing},
      {kAllowed, guest, "set", inbox + "/k", kNothing},
      {kRefused, other, "set", clientSlot, "r"},
      {kRefused, other, "set", clientSlot, other.id},
      {kAllowed, guest, "set", clientSlot, "r"},
      {kAllowed, host, "set", hostSlot, "d"},
      {kAllowed, guest, "set", clientSlot, guest.id},
      {kAllowed, guest, "listen", hostSlot},
      {kAllowed, guest, "set", room + "/Messages/ClientMessages", {"H"}},
      {kAllowed, host, "get", room + "/Messages/ClientMessages"},
      {kRefused, other, "get", room + "/Messages/ClientMessages"},
      {kAllowed, guest, "set", clientSlot, "d"},
      {kRefused, other, "set", room, kNothing},
      {kAllowed, guest, "set", room, kNothing},

      {kAllowed, host, "set", room + "/Users", slots},
      {kAllowed, host, "update", inbox, invitation},
      {kAllowed, host, "set", room, kNothing},
      {kAllowed, host, "set", inbox + "/k", kNothing},
      {kAllowed, guest, "set", inbox, kNothing},
  });
}

TEST_F(Access, Suggestions) {
  const std::string logged = "suggestions-v2/english/logged/2026_1/k";
  const std::string anonymous = "suggestions-v2/russian/anonymous/no_date/k";
  const Json words{"Ann", "blorp"};
  // A suggestion is a list of strings that can be written once, then neither changed, removed nor
  // read back, even by its writer. The logged branch needs an account; the anonymous one does not.
  Play({
      {kRefused, nobody, "set", logged, words},
      {kRefused, host, "set", logged, "blorp"},
      {kRefused, host, "set", logged, {1, 2}},
      {kAllowed, host, "set", logged, words},
      {kAllowed, nobody, "set", anonymous, words},
      {kRefused, host, "set", logged, {"other"}},
      {kRefused, nobody, "set", anonymous, kNothing},
      {kRefused, host, "get", logged},
  });
}

TEST_F(Access, AListenerLosesItsRightWithTheRoomOrTheAccount) {
  const std::string mailbox = "Versus/Rooms/k/Messages/HostMessages";
  // There is no room yet, so this is allowed and finds nothing. The right has to be judged again
  // when a room with other players appears.
  EXPECT_EQ(other.Listen(mailbox), kNothing);
  host.HostRoom("Versus/Rooms/k");
  guest.Set("Versus/Rooms/k/Users/Client", guest.id);
  guest.Listen(mailbox);
  guest.Call("account.signOut", {{"token", guest.token}});
  // Both listeners have lost their right by now. Their next event must be the cancellation, so a
  // message delivered ahead of it would fail the test.
  host.Set(mailbox, {"secret"});
  EXPECT_EQ(other.NextEvent()["event"], "cancelled");
  EXPECT_EQ(guest.NextEvent()["event"], "cancelled");
}

}  // namespace
}  // namespace tavomi::test
