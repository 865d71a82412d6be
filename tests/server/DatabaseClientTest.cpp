#include <gmock/gmock.h>

#include "platform/online/remote/PushKeys.h"
#include "server/GameClient.h"

namespace tavomi::test {
namespace {

using enum ServiceError;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string kRoom = "Versus/Rooms/k";
const std::string kClientSlot = kRoom + "/Users/Client";
const std::string kMailbox = kRoom + "/Messages/HostMessages";

class DatabaseClient : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  static Database::Listener Collect(Texts& texts) {
    return [&texts](ServiceError error, const DbSnapshot& snapshot) {
      const DbValue& value = snapshot.value;
      const std::string text = value.IsBool() ? (value.IsTrue() ? "true" : "false") : value.Text();
      texts.push_back(error != None ? "error" : value.Exists() ? text : "absent");
    };
  }

  DbValue Get(GameClient& client, const std::string& path) {
    return client.Fetch<DbSnapshot>([&](auto done) { client.Db().Get(path, done); }).value;
  }

  void Host(const std::string& room) {
    ann.Db().Set(room + "/Users", DbValue::Map({{"Host", annId}, {"Client", ""}}));
    ann.Settle();
  }

  void Meet() {
    Host(kRoom);
    bob.Db().Set(kClientSlot, bobId);
    bob.Settle();
  }

  void SettleBoth() {
    ann.Settle();
    bob.Settle();
  }

  ServerProcess server;
  Texts heard, flag;
  GameClient ann{server.Url()}, bob{server.Url()};
  const std::string annId = ann.SignUp("ann@example.org"), bobId = bob.SignUp("bob@example.org");
  const std::string annsProfile = "Users/UserProfiles/" + annId;
};

TEST_F(DatabaseClient, MessagesKeepTheirOrderAndKindsAndReplaceEachOther) {
  Meet();
  const std::vector<DbValue> handshake{"H", "3", 2, 3, 4, 5, 6, "Аня", "", std::int64_t{1} << 60, "n", "2"};
  std::vector<DbSnapshot> received;
  bob.Db().Listen(kMailbox, "mail", DbEvent::Value,
                  [&](auto, const DbSnapshot& got) { received.push_back(got); });
  bob.Settle();
  ann.Db().Set(kMailbox, DbValue::List(handshake));
  ann.Db().Set(kMailbox, DbValue::List({"A"}));
  ann.Db().Set(kMailbox, DbValue::List({"A"}));
  ann.Db().Set(kMailbox, DbValue::List({}));
  SettleBoth();

  ASSERT_EQ(received.size(), 5u);
  EXPECT_FALSE(received[0].value.Exists());
  EXPECT_EQ(received[1].value.Elements(), handshake);
  EXPECT_EQ(received[1].value["1"].Integer(), 3);
  EXPECT_THAT(received[3].value.Elements(), ElementsAre(DbValue("A")));
  EXPECT_FALSE(received[4].value.Exists());
  EXPECT_THAT((Texts{received[1].Key(), received[1].Key(2), received[1].Key(9)}),
              ElementsAre("HostMessages", "k", ""));
}

TEST_F(DatabaseClient, TheOldestListingComesFirst) {
  Texts keys;
  for (int i = 0; i < 3; ++i) keys.push_back(ann.Db().PushKey());
  for (const int i : {2, 0, 1}) {
    Host("Versus/Rooms/" + keys[i]);
    ann.Db().Set("Versus/AvailableRooms/4/" + keys[i], "");
  }
  ann.Settle();
  const auto first =
      bob.Fetch<DbSnapshot>([&](auto done) { bob.Db().GetFirstChild("Versus/AvailableRooms/4", done); });
  EXPECT_EQ(first.value, DbValue::Map({{keys[0], ""}}));
}

TEST(PushKeys, SortByTimeAcrossClientsAndNeverGoBack) {
  PushKeys one, other;
  const std::int64_t now = 1'800'000'000'000;
  std::string last;
  for (std::int64_t time = now; time < now + 200; time += 2) {
    for (const std::string& key :
         {one.Next(time), one.Next(time), one.Next(time - 50), other.Next(time + 1)}) {
      ASSERT_GT(key, std::exchange(last, key));
    }
  }
  EXPECT_NE(PushKeys().Next(now), PushKeys().Next(now));
}

TEST_F(DatabaseClient, ANewRecordGetsANumberAndKeepsItWhenAskedAgain) {
  ann.Db().Listen(annsProfile + "/UserData/id", "id", DbEvent::Value, Collect(heard));
  ann.Db().Update(annsProfile + "/UserData", {{"id", 0}, {"Username", "Ann"}});
  ann.Db().Update(annsProfile + "/UserData", {{"id", {}}, {"Won", 4}});
  ann.Db().Update(annsProfile + "/UserData", {{"id", 0}});
  ann.Settle();
  EXPECT_THAT(heard, ElementsAre("absent", "0", "1", "absent", "0", "1"));
  EXPECT_EQ(Get(bob, annsProfile + "/UserData"), DbValue::Map({{"id", 1}, {"Username", "Ann"}, {"Won", 4}}));
  EXPECT_EQ(Get(bob, "Users/Userlist/1").Text(), annId);
}

TEST_F(DatabaseClient, ATransactionRunsAgainOnTheValueThatBeatIt) {
  Host(kRoom);
  GameClient cat(server.Url());
  const std::string catId = cat.SignUp("cat@example.org");
  const auto claim = [&](const DbValue& slot) -> std::optional<DbValue> {
    heard.push_back(slot.Text());
    if (!slot.Text().empty()) return std::nullopt;
    cat.Db().Set(kClientSlot, catId);
    cat.Settle();
    return bobId;
  };
  const auto end =
      bob.Fetch<DbSnapshot>([&](auto done) { bob.Db().RunTransaction(kClientSlot, claim, done); });
  EXPECT_THAT(heard, ElementsAre("", catId));
  EXPECT_EQ(end.value.Text(), catId);
}

TEST_F(DatabaseClient, ChildListenersReplayAndFollowEachChild) {
  const std::string inbox = "Versus/FriendMatchRooms/Invitations/" + bobId;
  const auto invite = [&](const std::string& key) {
    Host("Versus/FriendMatchRooms/" + key);
    ann.Db().Update(inbox, {{key, "from " + key}});
    SettleBoth();
  };
  Texts removed;
  invite("a");
  bob.Db().Listen(inbox, "added", DbEvent::ChildAdded, Collect(heard));
  bob.Db().Listen(inbox, "removed", DbEvent::ChildRemoved,
                  [&](auto, const DbSnapshot& child) { removed.push_back(child.Key()); });
  invite("b");
  bob.Db().Remove(inbox);
  bob.Settle();
  EXPECT_THAT(heard, ElementsAre("from a", "from b"));
  EXPECT_THAT(removed, ElementsAre("a", "b"));
}

TEST_F(DatabaseClient, NoEventComesAfterRemovalOrRefusal) {
  Meet();
  bob.Db().Listen(kMailbox, "once", DbEvent::Value, [&](auto, const DbSnapshot& got) {
    if (got.value.Exists()) bob.Db().Unlisten(kMailbox, "once");
    heard.push_back(got.value.Text());
  });
  bob.Db().Unlisten(kMailbox, "unknown");
  Texts refused;
  bob.Db().Listen(annsProfile + "/friends", "spy", DbEvent::Value, Collect(refused));
  bob.Settle();
  ann.Db().Set(kMailbox, "first");
  ann.Db().Set(kMailbox, "second");
  SettleBoth();
  EXPECT_THAT(heard, ElementsAre("", "first"));
  EXPECT_THAT(refused, ElementsAre("error"));
}

TEST_F(DatabaseClient, GoingOfflineWritesDisconnectValuesOnceAndHoldsRequestsBack) {
  const std::string presence = annsProfile + "/presence";
  ann.Db().Listen(Database::kConnectedPath, "flag", DbEvent::Value, Collect(flag));
  ann.Db().SetOnDisconnect(presence, "Offline");
  ann.Db().Set(presence, "Online");
  ann.Settle();
  bob.Db().Listen(presence, "friend", DbEvent::Value, Collect(heard));
  bob.Settle();

  ann.Db().GoOffline();
  bob.RunUntil([&] { return heard.size() == 2; });
  std::vector<ServiceError> ends;
  const auto note = [&](ServiceError error, const auto&...) { ends.push_back(error); };
  ann.Db().Set(annsProfile + "/friends/purged", "0", note);
  ann.Db().RunTransaction(
      presence, [](auto) { return "Online"; }, note);
  ann.Db().Get(presence, note);
  ann.Db().PurgeOutstandingWrites();
  ann.Db().Set(presence, "Online", note);
  EXPECT_THAT(ends, IsEmpty());
  ann.Settle();
  EXPECT_THAT(ends, ElementsAre(Purged, Purged));

  ann.Db().GoOnline();
  ann.Settle();
  EXPECT_THAT(ends, ElementsAre(Purged, Purged, None, None));
  EXPECT_FALSE(Get(ann, annsProfile + "/friends").Exists());
  ann.Db().GoOffline();
  ann.Db().GoOnline();
  SettleBoth();
  EXPECT_THAT(flag, ElementsAre("true", "false", "true", "false", "true"));
  EXPECT_THAT(heard, ElementsAre("Online", "Offline", "Online"));
}

TEST(DatabaseClientAlone, StaysConnectedSignedOutAndWhileIdle) {
  ServerProcess server({"--silence-seconds", "3"});
  GameClient ann(server.Url()), bob(server.Url());
  std::vector<bool> flag;
  ann.Db().Listen(Database::kConnectedPath, "flag", DbEvent::Value,
                  [&](auto, const DbSnapshot& connected) { flag.push_back(connected.value.IsTrue()); });
  ann.RunUntil([&] { return !flag.empty() && flag.back(); });
  const std::string words = "suggestions-v2/english/anonymous/no_date/" + ann.Db().PushKey();
  EXPECT_EQ(ann.Await([&](auto done) { ann.Db().Set(words, DbValue::List({"blorp"}), done); }), None);

  // Signing in changes who the open connection is; it does not open another.
  const std::string presence = "Users/UserProfiles/" + ann.SignUp("ann@example.org") + "/presence";
  ann.Db().SetOnDisconnect(presence, "Offline");
  ann.Db().Set(presence, "Online");
  ann.Settle();
  bob.SignUp("bob@example.org");
  std::vector<std::string> heard;
  bob.Db().Listen(presence, "friend", DbEvent::Value,
                  [&](auto, const DbSnapshot& got) { heard.push_back(got.value.Text()); });
  bob.Settle();

  // Neither says a word for longer than the server waits, so only the answers to its pings keep them.
  std::this_thread::sleep_for(std::chrono::seconds(7));
  ann.Settle();
  bob.Settle();
  EXPECT_THAT(flag, ElementsAre(false, true));
  EXPECT_THAT(heard, ElementsAre("Online"));
}

TEST_F(DatabaseClient, ReconnectionRestoresListenersWithoutRepeatingAMessage) {
  Meet();
  ann.Db().Set(kMailbox, "summon");
  ann.Settle();
  bob.Db().Listen(kMailbox, "mail", DbEvent::Value, Collect(heard));
  bob.Settle();
  bob.Db().GoOffline();
  bob.Db().GoOnline();
  bob.Settle();
  EXPECT_THAT(heard, ElementsAre("summon"));

  Texts wins;
  bob.Db().Listen(annsProfile + "/UserData/Won", "wins", DbEvent::Value, Collect(wins));
  bob.Settle();
  server.Kill();
  ann.Db().Update(annsProfile + "/UserData", {{"Won", 1}});
  server.Start();
  ann.RunUntil([&] { return Get(ann, annsProfile + "/UserData").Exists(); });
  bob.RunUntil([&] { return wins.size() == 2; });
  EXPECT_THAT(wins, ElementsAre("absent", "1"));
  EXPECT_THAT(heard, ElementsAre("summon", "absent"));
}

TEST_F(DatabaseClient, ARequestThatTheServerWouldHangUpOnFailsInstead) {
  DbValue deep = "x";
  for (int i = 0; i < 8; ++i) deep = DbValue::List({deep});
  for (const DbValue& value : {deep, DbValue(std::string(300'000, 'x'))}) {
    EXPECT_EQ(ann.Await([&](auto done) { ann.Db().Set(kMailbox, value, done); }), OverLimit);
  }
}

}  // namespace
}  // namespace tavomi::test
