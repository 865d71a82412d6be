#include <gmock/gmock.h>

#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Bot.h"
#include "e2e/Player.h"
#include "server/Wire.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

constexpr const char* kMatch = "singleplayerGame";
constexpr const char* kLobby = "multiplayerSelect";
constexpr int kClientSlot = 101, kClientMailbox = 102;

/// The host of a plain quick match that speaks the protocol by hand, as docs/protocol.md and docs/online.md
/// describe it, and so can say what no game says.
class Impostor {
 public:
  explicit Impostor(const ServerProcess& server) : wire_(server) {
    static int rooms = 0;
    wire_.SignUp();
    room_ = fmt::format("Versus/Rooms/kImpostor{}", ++rooms);
    wire_.HostRoom(room_);
    Listen(kClientSlot, room_ + "/Users/Client");
    Listen(kClientMailbox, room_ + "/Messages/ClientMessages");
    wire_.Set("Versus/AvailableRooms/1/" + room_.substr(room_.rfind('/') + 1), "");
  }

  void Say(const Json& elements) { wire_.Set(room_ + "/Messages/HostMessages", elements); }
  /// A picture of an empty board, which keeps the match from being won by its silence.
  void SayNothingChanged() { Say({"U", 0, "", "0"}); }

  /// Takes in what the player has done since the last call.
  void Hear() {
    for (const Json& event : wire_.EventsSoFar()) {
      if (event.value("event", "") != "value") continue;
      const Json& value = event["value"];
      if (event["listener"] == kClientSlot) {
        guest_ = value.is_string() ? value.get<std::string>() : "";
        roomGone_ = roomGone_ || value.is_null();
      } else if (event["listener"] == kClientMailbox && value.is_array() && !value.empty()) {
        heard_.push_back(value[0]);
      }
    }
  }

  bool Claimed() {
    Hear();
    return !guest_.empty() && guest_ != "d";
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
  bool GuestLeft() {
    Hear();
    return guest_ == "d";
  }

 private:
  void Listen(int listener, const std::string& path) {
    wire_.Call("db.listen", {{"path", path}, {"listener", listener}});
  }

  Wire wire_;
  std::string room_, guest_;
  std::vector<std::string> heard_;
  bool roomGone_ = false;
};

/// Ann, a real game, meets the impostor in a plain quick match and plays until letters fall.
class HostileOpponentTest : public testing::Test {
 protected:
  HostileOpponentTest() {
    ann.Do("meet plain Ann");
    ann.WaitUntil(
        "Ann's claim of the room", [&] { return rex.Claimed(); }, 30);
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
  Impostor rex{server};
};

struct Poison {
  const char* name;
  Json message;

  friend void PrintTo(const Poison& poison, std::ostream* out) { *out << poison.message.dump(); }
};

class EndingMessageTest : public HostileOpponentTest, public testing::WithParamInterface<Poison> {};

// A handshake of this version or another, which the match scene does not follow, leaves the room: the
// opponent has broken the match, which ends as their leaving would. A loss ends it as a loss.
TEST_P(EndingMessageTest, EndsTheMatchWithTheTruthForBoth) {
  rex.Say(GetParam().message);
  Play(20);
  ExpectWon();
  if (GetParam().message[0] == "L") {
    EXPECT_EQ(rex.Heard("W"), 1);
  } else {
    ann.WaitForText(GetText("GameOverVsP2LeftBtn"));
    EXPECT_TRUE(rex.RoomGone());
    EXPECT_FALSE(rex.GuestLeft());
  }
  ExpectNoQuitterInLobby();
}

INSTANTIATE_TEST_SUITE_P(, EndingMessageTest,
                         testing::Values(Poison{"Handshake", {"H", "3", 0, 100, 0, 0, 3, "Hack", 1, 7, "n"}},
                                         Poison{"OtherVersion",
                                                {"H", "2", 0, 100, 0, 0, 3, "Hack", 1, 7, "n"}},
                                         Poison{"Lost", {"L", 5}}),
                         [](const auto& test) { return std::string(test.param.name); });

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
  EXPECT_FALSE(rex.GuestLeft());
  ExpectNoQuitterInLobby();
}

}  // namespace
}  // namespace tavomi::test
