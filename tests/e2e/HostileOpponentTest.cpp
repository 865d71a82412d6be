#include <gmock/gmock.h>

#include <map>

#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Bot.h"
#include "e2e/Player.h"
#include "e2e/VersusPlayers.h"
#include "server/Wire.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

constexpr const char* kMatch = "singleplayerGame";
constexpr const char* kLobby = "multiplayerSelect";

/// An opponent in a plain quick match that speaks the protocol by hand, as docs/protocol.md and
/// docs/online.md describe it, and so can say what no game says. As the host it lists a room for the player;
/// as the guest it claims the room that the player lists.
class Impostor {
 public:
  enum class Seat { Host, Guest };

  Impostor(const ServerProcess& server, Seat seat) : wire_(server), seat_(seat) {
    static int rooms = 0;
    wire_.SignUp();
    if (seat_ == Seat::Guest) return;
    room_ = fmt::format("Versus/Rooms/kImpostor{}", ++rooms);
    wire_.HostRoom(room_);
    ListenToThePlayer();
    wire_.Set("Versus/AvailableRooms/1/" + room_.substr(room_.rfind('/') + 1), "");
  }

  void Say(const Json& elements) {
    wire_.Set(room_ + (seat_ == Seat::Host ? "/Messages/HostMessages" : "/Messages/ClientMessages"),
              elements);
  }
  /// A picture of an empty board, which keeps the match from being won by its silence.
  void SayNothingChanged() { Say({"U", 0, "", "0"}); }

  /// Takes in what the player has done since the last call.
  void Hear() {
    for (const Json& event : wire_.EventsSoFar()) {
      if (event.value("event", "") != "value") continue;
      const Json& value = event["value"];
      if (event["listener"] == kPlayersSlot) {
        player_ = value.is_string() ? value.get<std::string>() : "";
        roomGone_ = roomGone_ || value.is_null();
      } else if (event["listener"] == kPlayersMailbox && value.is_array() && !value.empty()) {
        heard_.push_back(value[0]);
      }
    }
  }

  /// Both are in the room. The guest claims the player's room first, once it is listed.
  bool Met() {
    if (seat_ == Seat::Guest && room_.empty()) {
      const Json listed = wire_.Call("db.first", {{"path", "Versus/AvailableRooms/1"}});
      if (!listed.is_object() || listed.empty()) return false;
      room_ = "Versus/Rooms/" + listed.begin().key();
      wire_.Set(room_ + "/Users/Client", wire_.id);
      ListenToThePlayer();
    }
    Hear();
    return !player_.empty() && player_ != "d";
  }
  /// The player's messages of that kind so far.
  int Heard(const std::string& code) {
    Hear();
    return static_cast<int>(std::ranges::count(heard_, code));
  }
  /// The room was removed, which the player's game does once the opponent is gone.
  bool RoomGone() {
    Hear();
    return roomGone_;
  }
  /// The player marked the own seat as left.
  bool PlayerLeft() {
    Hear();
    return player_ == "d";
  }

 private:
  static constexpr int kPlayersSlot = 101, kPlayersMailbox = 102;

  void ListenToThePlayer() {
    const bool host = seat_ == Seat::Host;
    Listen(kPlayersSlot, room_ + (host ? "/Users/Client" : "/Users/Host"));
    Listen(kPlayersMailbox, room_ + (host ? "/Messages/ClientMessages" : "/Messages/HostMessages"));
  }
  void Listen(int listener, const std::string& path) {
    wire_.Call("db.listen", {{"path", path}, {"listener", listener}});
  }

  Wire wire_;
  Seat seat_;
  std::string room_, player_;
  std::vector<std::string> heard_;
  bool roomGone_ = false;
};

void PrintTo(Impostor::Seat seat, std::ostream* out) {
  *out << (seat == Impostor::Seat::Host ? "host" : "guest");
}

/// Ann, a real game, meets the impostor in a plain quick match and plays until letters fall.
class HostileOpponentTest : public testing::Test {
 protected:
  explicit HostileOpponentTest(Impostor::Seat seat = Impostor::Seat::Host) : rex(server, seat) {
    ann.Do("meet plain Ann");
    ann.WaitUntil(
        "the meeting in the room", [&] { return rex.Met(); }, 30);
    rex.Say({"H", "3", 0, 100, 0, 0, 3, "Rex", 0, 7, "n"});
    rex.Say({"A"});
    ann.WaitForScene(kMatch);
    ann.WaitUntil("Ann's ready", [&] { return rex.Heard("R") > 0; });
    rex.Say({"R", 0});
    ann.WaitUntil(
        "letters", [&] { return !Bot(ann).Tiles("plain").empty(); }, 20);
    Play(4);
  }

  /// Seconds of the match, in which the impostor sends its pictures as a game would.
  void Play(int seconds) {
    for (int second = 0; second < seconds; ++second) {
      if (second % 2 == 0 && !rex.RoomGone()) rex.SayNothingChanged();
      ann.Step(1);
    }
  }

  /// The falling letters, and whether they have landed.
  std::vector<std::pair<float, bool>> Letters() {
    std::vector<std::pair<float, bool>> letters;
    const Json look = ann.Look();
    for (const Json& tile : look["tiles"]) letters.emplace_back(tile["y"], tile["landed"]);
    return letters;
  }

  /// Ann won, and the result says so; she is no quitter, and has lost nothing.
  void ExpectWon() {
    ann.WaitUntil("the end", [&] { return Bot(ann).IsOver(); });
    ann.WaitForText(GetText("GameOverVsWonTitle"));
    const Json profile = ann.Do("profile")["profile"];
    EXPECT_EQ(profile["Crowns"], 1);
    EXPECT_EQ(profile["TmLost"], 0);
    EXPECT_EQ(profile["Chickens"], 0);
    EXPECT_EQ(profile["VersusLives"], 3);
    EXPECT_FALSE(Data().UserIsChicken(/*ignoreTempChicken=*/false));
    ann.ExpectFlawless();
  }

  /// Back in the lobby, without a word of running away.
  void ExpectNoQuitterInLobby() {
    ann.Step(4);
    ann.Tap("Menu");
    ann.WaitForScene(kLobby);
    ann.Step(3);
    EXPECT_FALSE(ann.Sees(GetText("IRanAway")));
  }

  ServerProcess server;
  Player ann{{.veteran = true, .server = server.Url()}};
  Impostor rex;
};

struct Poison {
  const char* name;
  Json message;

  friend void PrintTo(const Poison& poison, std::ostream* out) { *out << poison.message.dump(); }
};

class EndingMessageTest : public HostileOpponentTest,
                          public testing::WithParamInterface<std::tuple<Poison, Impostor::Seat>> {
 protected:
  EndingMessageTest() : HostileOpponentTest(std::get<Impostor::Seat>(GetParam())) {}
  static const Json& Message() { return std::get<Poison>(GetParam()).message; }
};

// A handshake of this version or another, which the match scene does not follow, leaves the room: the
// opponent has broken the match, which ends as their leaving would. A loss ends it as a loss.
TEST_P(EndingMessageTest, EndsTheMatchWithTheTruthForBoth) {
  rex.Say(Message());
  Play(20);
  ExpectWon();
  if (Message()[0] == "L") {
    EXPECT_EQ(rex.Heard("W"), 1);
  } else {
    ann.WaitForText(GetText("GameOverVsP2LeftBtn"));
    EXPECT_TRUE(rex.RoomGone());
    EXPECT_FALSE(rex.PlayerLeft());
  }
  ExpectNoQuitterInLobby();
}

const Poison kHandshake{"Handshake", {"H", "3", 0, 100, 0, 0, 3, "Hack", 1, 7, "n"}};

INSTANTIATE_TEST_SUITE_P(
    , EndingMessageTest,
    testing::Combine(testing::Values(kHandshake,
                                     Poison{"OtherVersion", {"H", "2", 0, 100, 0, 0, 3, "Hack", 1, 7, "n"}},
                                     Poison{"Lost", {"L", 5}}),
                     testing::Values(Impostor::Seat::Host, Impostor::Seat::Guest)),
    [](const auto& test) {
      const bool host = std::get<Impostor::Seat>(test.param) == Impostor::Seat::Host;
      return std::string(std::get<Poison>(test.param).name) + (host ? "FromTheHost" : "FromTheGuest");
    });

/// An opponent who does not wait for the player: the handshake, the accept and the ready at once, in this
/// order, before the player has seen the card.
class ImpatientOpponentTest : public testing::TestWithParam<std::tuple<std::string, Impostor::Seat>> {
 protected:
  ImpatientOpponentTest() : rex(server, std::get<Impostor::Seat>(GetParam())) {}

  ServerProcess server;
  Player ann{{.veteran = true, .server = server.Url()}};
  Impostor rex;
};

// The player accepts at the card as ever, and both are in the match at once.
TEST_P(ImpatientOpponentTest, MeetsThePlayerInTheMatch) {
  const std::map<char, Json> said{
      {'H', {"H", "3", 0, 100, 0, 0, 3, "Rex", 0, 7, "n"}}, {'A', {"A"}}, {'R', {"R", 0}}};
  EnterLobby(ann);
  SignUp(ann, "Ann");
  Search(ann, GameVariation::Plain);
  ann.WaitUntil(
      "the meeting in the room", [&] { return rex.Met(); }, 30);
  for (const char code : std::get<std::string>(GetParam())) rex.Say(said.at(code));
  Accept(ann);
  ann.WaitForScene(kMatch);
  ann.WaitUntil(
      "letters", [&] { return !Bot(ann).Tiles("plain").empty(); }, 20);
  EXPECT_EQ(rex.Heard("A"), 1);
  EXPECT_EQ(rex.Heard("R"), 1);
  ann.ExpectFlawless();
}

INSTANTIATE_TEST_SUITE_P(, ImpatientOpponentTest,
                         testing::Combine(testing::Values("HAR", "HRA", "AHR", "ARH", "RHA", "RAH"),
                                          testing::Values(Impostor::Seat::Host, Impostor::Seat::Guest)),
                         [](const auto& test) {
                           const bool host = std::get<Impostor::Seat>(test.param) == Impostor::Seat::Host;
                           return std::get<std::string>(test.param) + (host ? "FromTheHost" : "FromTheGuest");
                         });

// Once the match is over, a handshake is the opponent's leaving too: the result stays as it was, and no
// rematch is offered.
TEST_F(HostileOpponentTest, AHandshakeAfterTheEndLeavesTheResult) {
  rex.Say({"L", 5});
  ExpectWon();
  rex.Say(kHandshake.message);
  Play(6);
  EXPECT_TRUE(ann.Sees(GetText("GameOverVsWonTitle")));
  ann.WaitForText(GetText("GameOverVsP2LeftBtn"));
  EXPECT_TRUE(rex.RoomGone());
  EXPECT_FALSE(rex.PlayerLeft());
  EXPECT_EQ(ann.Do("profile")["profile"]["Crowns"], 1);
  ExpectNoQuitterInLobby();
}

// The steps that need both players were taken before the start, and are not taken again; a summons that no
// word could carry is ignored.
TEST_F(HostileOpponentTest, StepsSaidAgainAndSummonsOfNoWordLeaveTheMatchGoing) {
  Json stones = Json::array({"S"});
  for (int stone = 0; stone < 72; ++stone) stones.push_back(1);
  const Json said[] = {{"A"}, {"R", 500}, {"M"}, {"W", 900}, {"B", 10, 4}, {"Z"}, stones};
  for (const Json& message : said) {
    SCOPED_TRACE(message.dump());
    const int updates = rex.Heard("U");
    const auto before = Letters();
    rex.Say(message);
    Play(8);
    EXPECT_EQ(ann.Scene(), kMatch);
    EXPECT_FALSE(Bot(ann).IsOver());
    EXPECT_GE(rex.Heard("U") - updates, 2);
    EXPECT_NE(Letters(), before);
    EXPECT_THAT(Bot(ann).Tiles("stone"), testing::IsEmpty());
    ann.Do("lay x");
  }
  rex.Say({"S", 1, 1});
  Play(4);
  EXPECT_EQ(Bot(ann).Tiles("stone").size(), 2);
  rex.Say({"L", 5});
  ExpectWon();
  EXPECT_FALSE(rex.PlayerLeft());
  ExpectNoQuitterInLobby();
}

}  // namespace
}  // namespace tavomi::test
