// What one client, or many from one network address, can do to everyone else: none of it may keep a player
// out or hold the others up.
#include <gmock/gmock.h>

#include <list>
#include <map>
#include <set>

#include "server/Wire.h"

namespace tavomi::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::string PresenceOf(const std::string& owner) { return "Users/UserProfiles/" + owner + "/presence"; }

std::string Listen(Wire& wire, const std::string& path, int listener) {
  return wire.Try("db.listen", {{"path", path}, {"listener", listener}});
}

/// The listeners of the events that have come so far, with the values they were told.
std::vector<std::pair<int, Json>> Heard(Wire& wire) {
  std::vector<std::pair<int, Json>> heard;
  for (const Json& event : wire.EventsSoFar())
    heard.emplace_back(event.value("listener", -1), event["value"]);
  return heard;
}

std::string SignIn(Wire& wire, const std::string& email, const std::string& password) {
  return wire.Try("account.signIn", {{"email", email}, {"password", password}});
}

TEST(FairShare, ListenersOfOneNodeOnAConnectionAreFewAndEachHearsEveryWriteOnce) {
  ServerProcess server;
  Wire ann(server);
  ann.SignUp();
  const std::string presence = PresenceOf(ann.id);
  ASSERT_EQ(Listen(ann, presence, 1), "ok");
  ASSERT_EQ(Listen(ann, presence, 2), "ok");
  // Listening again under an id that listens already moves it, and takes no more room.
  ASSERT_EQ(Listen(ann, presence, 2), "ok");
  EXPECT_THAT(Heard(ann), ElementsAre(std::pair(1, Json("Offline")), std::pair(2, Json("Offline")),
                                      std::pair(2, Json("Offline"))));
  ASSERT_EQ(Listen(ann, presence, 3), "ok");
  ASSERT_EQ(Listen(ann, presence, 4), "ok");
  EXPECT_EQ(Listen(ann, presence, 5), "over-limit");
  ann.EventsSoFar();

  ann.Set(presence, "Online");
  EXPECT_THAT(Heard(ann), UnorderedElementsAre(std::pair(1, Json("Online")), std::pair(2, Json("Online")),
                                               std::pair(3, Json("Online")), std::pair(4, Json("Online"))));
  ann.Call("db.unlisten", {{"listener", 1}});
  ann.Call("db.unlisten", {{"listener", 3}});
  EXPECT_EQ(Listen(ann, presence, 5), "ok");
  ann.EventsSoFar();
  ann.Set(presence, "Offline");
  EXPECT_THAT(Heard(ann), UnorderedElementsAre(std::pair(2, Json("Offline")), std::pair(4, Json("Offline")),
                                               std::pair(5, Json("Offline"))));

  // One that may no longer read has all of its listeners of the node cancelled together.
  Wire bob(server);
  bob.SignUp();
  ASSERT_EQ(Listen(bob, presence, 7), "ok");
  ASSERT_EQ(Listen(bob, presence, 8), "ok");
  bob.Call("account.signOut", {{"token", bob.token}});
  bob.EventsSoFar();
  ann.Set(presence, "Online");
  // Whatever was sent to bob before has come once its own next answer has.
  bob.Call("ping");
  std::set<std::pair<std::string, int>> cancelled;
  for (const Json& event : bob.EventsSoFar()) cancelled.emplace(event["event"], event.value("listener", -1));
  EXPECT_THAT(cancelled, ElementsAre(std::pair<std::string, int>("cancelled", 7),
                                     std::pair<std::string, int>("cancelled", 8)));
  EXPECT_EQ(Listen(bob, presence, 7), "denied");
}

TEST(FairShare, ListenersCountForTheirAccountAndAddressOverAllConnections) {
  ServerProcess server({"--listeners-per-account", "6", "--listeners-per-address", "9"});
  const auto fill = [](Wire& wire, int first) {
    int count = 0;
    while (count < 50 && Listen(wire, PresenceOf("u" + std::to_string(first + count)), first + count) == "ok")
      ++count;
    return count;
  };
  Wire ann(server.Port(), "127.0.0.2");
  ann.SignUp();
  ASSERT_EQ(fill(ann, 0), 6);
  // The same account on another connection and address has no more.
  Wire annAgain(server.Port(), "127.0.0.3");
  annAgain.Call("account.resume", {{"token", ann.token}});
  EXPECT_EQ(fill(annAgain, 100), 0);
  ann.Call("db.unlisten", {{"listener", 0}});
  EXPECT_EQ(fill(annAgain, 100), 1);

  // Two accounts from one address share its allowance; one from elsewhere does not.
  Wire bob(server.Port(), "127.0.0.4"), cid(server.Port(), "127.0.0.4"), dan(server.Port(), "127.0.0.5");
  bob.SignUp();
  cid.SignUp();
  dan.SignUp();
  ASSERT_EQ(fill(bob, 200), 6);
  EXPECT_EQ(fill(cid, 300), 3);
  EXPECT_EQ(fill(dan, 400), 6);
  // What a connection held is given back when it ends.
  bob.Close();
  int freed = 0;
  for (int tries = 0; tries < 100 && freed == 0; ++tries) freed = fill(cid, 310);
  EXPECT_EQ(freed, 3);
}

// Writes that many listen to cost their writer's address time: it is made to wait, and what it sent must
// still all be done, in order, and heard by every listener.
TEST(FairShare, AWriterMadeToWaitLosesNothing) {
  ServerProcess server({"--password-memory-kib", "8"});
  const std::string room = "Versus/Rooms/k", mailbox = room + "/Messages/HostMessages";
  Wire writer(server.Port(), "127.0.0.2"), guest(server.Port(), "127.0.0.3");
  writer.SignUp().HostRoom(room);
  guest.SignUp().Set(room + "/Users/Client", guest.id);
  std::list<Wire> listening;
  for (int i = 0; i < 10; ++i) {
    Wire& wire = listening.emplace_back(server.Port(), "127.0.0.3");
    wire.Call("account.resume", {{"token", guest.token}});
    for (int listener = 1; listener <= 4; ++listener) ASSERT_EQ(Listen(wire, mailbox, listener), "ok");
    wire.EventsSoFar();
  }
  // A second's worth of events several times over.
  constexpr int kWrites = 400;
  for (int i = 0; i < kWrites; ++i) writer.Send("db.set", {{"path", mailbox}, {"value", i}});
  writer.Send("db.get", {{"path", room + "/Users/Client"}});
  for (int i = 0; i < kWrites; ++i) ASSERT_EQ(writer.Answer().value("error", "ok"), "ok") << i;
  EXPECT_EQ(writer.Answer()["result"], guest.id);
  for (Wire& wire : listening) {
    std::map<int, int> next;
    for (int heard = 0; heard < 4 * kWrites; ++heard) {
      const Json event = wire.NextEvent();
      ASSERT_TRUE(event.is_object());
      ASSERT_EQ(event["value"], next[event["listener"]]++);
    }
  }
}

TEST(FairShare, FailuresFromElsewhereNeitherLockThePlayerOutNorLetGuessesThroughQuickly) {
  ServerProcess server({"--password-memory-kib", "8", "--sign-ins-per-minute", "30"});
  Wire ann(server.Port(), "127.0.0.2");
  ann.SignUp();
  Wire stranger(server.Port(), "127.0.0.3");
  for (int i = 0; i < 30; ++i) ASSERT_EQ(SignIn(stranger, ann.email, "guess"), "wrong-credentials");
  // The stranger's address has had its attempts.
  EXPECT_EQ(SignIn(stranger, ann.email, "open sesame"), "too-many-attempts");

  // Where ann signed up she goes ahead, and anywhere else too, in a turn of its own.
  Wire annAtHome(server.Port(), "127.0.0.2"), annAway(server.Port(), "127.0.0.4");
  EXPECT_EQ(SignIn(annAtHome, ann.email, "open sesame"), "ok");
  EXPECT_EQ(SignIn(annAway, ann.email, "open sesame"), "ok");
  // A game that has its token goes on as before.
  Wire game(server.Port(), "127.0.0.5");
  EXPECT_EQ(game.Try("account.resume", {{"token", ann.token}}), "ok");

  // Another guesser waits for its turns, while ann's sign-in from home is not held up behind it.
  Wire guesser(server.Port(), "127.0.0.6");
  ASSERT_EQ(SignIn(guesser, ann.email, "guess"), "wrong-credentials");
  ASSERT_EQ(SignIn(guesser, ann.email, "guess"), "wrong-credentials");
  guesser.Send("account.signIn", {{"email", ann.email}, {"password", "guess"}});
  EXPECT_EQ(SignIn(annAtHome, ann.email, "open sesame"), "ok");
  EXPECT_FALSE(guesser.Readable());
  EXPECT_EQ(guesser.Answer().value("error", "ok"), "wrong-credentials");
}

TEST(FairShare, ASignInThatSucceedsClearsItsOwnAddressesFailures) {
  ServerProcess server({"--password-memory-kib", "8", "--sign-ins-per-minute", "30"});
  Wire ann(server.Port(), "127.0.0.2");
  ann.SignUp();
  Wire stranger(server.Port(), "127.0.0.3"), typist(server.Port(), "127.0.0.4");
  for (int i = 0; i < 30; ++i) ASSERT_EQ(SignIn(stranger, ann.email, "guess"), "wrong-credentials");
  // From a new address, a typing error, then the right password, each in its turn.
  EXPECT_EQ(SignIn(typist, ann.email, "open sesam"), "wrong-credentials");
  EXPECT_EQ(SignIn(typist, ann.email, "open sesame"), "ok");
  // Now that address is ann's, and goes ahead of the guessers in the queue.
  Wire guesser(server.Port(), "127.0.0.5");
  ASSERT_EQ(SignIn(guesser, ann.email, "guess"), "wrong-credentials");
  ASSERT_EQ(SignIn(guesser, ann.email, "guess"), "wrong-credentials");
  guesser.Send("account.signIn", {{"email", ann.email}, {"password", "guess"}});
  EXPECT_EQ(SignIn(typist, ann.email, "open sesame"), "ok");
  EXPECT_FALSE(guesser.Readable());
  EXPECT_EQ(guesser.Answer().value("error", "ok"), "wrong-credentials");
}

TEST(FairShare, MailsThatStrangersAskForLeaveThePlayerItsOwn) {
  ServerProcess server({"--password-memory-kib", "8", "--mails-per-hour", "2"});
  Wire ann(server.Port(), "127.0.0.2");
  ann.SignUp();
  const auto reset = [&](Wire& wire) { return wire.Try("account.sendReset", {{"email", ann.email}}); };
  Wire stranger(server.Port(), "127.0.0.3"), another(server.Port(), "127.0.0.4");
  EXPECT_EQ(reset(stranger), "ok");
  EXPECT_EQ(reset(another), "ok");
  EXPECT_EQ(reset(another), "too-many-attempts");

  EXPECT_EQ(ann.Try("account.sendVerification"), "ok");
  // From where she signs in, even signed out, a reset is hers as well.
  Wire annSignedOut(server.Port(), "127.0.0.2");
  EXPECT_EQ(reset(annSignedOut), "ok");
  EXPECT_EQ(ann.Try("account.sendVerification"), "too-many-attempts");
}

}  // namespace
}  // namespace tavomi::test
