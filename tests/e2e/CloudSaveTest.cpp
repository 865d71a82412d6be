#include <gmock/gmock.h>

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "core/profile/ProfileFormat.h"
#include "core/text/LangManager.h"
#include "e2e/Player.h"
#include "engine/scene/Scenes.h"
#include "match/result/LostHandler.h"
#include "online/MultiplayerController.h"
#include "platform/Platform.h"
#include "server/GameClient.h"

namespace tavomi::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

CloudSave& Cloud() { return MultiplayerController::Instance().cloud; }
GameServices& Services() { return Platform::Get().online.GetGameServices(); }

Bytes BytesOf(const TavomiData& profile) {
  const std::string written = WriteProfile(profile);
  return {written.begin(), written.end()};
}

/// A copy from a device on which the player has come further, with less money.
const TavomiData kFurther{.TotalScore = 77, .TsGames = 40, .Crowns = 3};

/// The game on one device, and the same player's other device, which works the saved game by hand.
class CloudSaveTest : public testing::Test {
 protected:
  CloudSaveTest() { SignIn(*device, ""); }

  void TearDown() override {
    if (device) device->ExpectFlawless();
  }

  std::unique_ptr<Player> NewDevice() {
    return std::make_unique<Player>(PlayerOptions{.veteran = true, .server = server.Url()});
  }

  /// With the player's code, or as a new player without one. The other device follows.
  void SignIn(Player& player, const std::string& code) {
    std::optional<ServiceError> answer;
    const ServiceDone done = [&](ServiceError error) { answer = error; };
    code.empty() ? Services().CreatePlayer("Ann", done) : Services().SignInWithSecretCode(code, done);
    player.WaitUntil("signed in", [&] { return answer.has_value(); });
    ASSERT_EQ(answer, ServiceError::None);
    if (!code.empty()) return;
    const std::string mine = Services().Player()->secretCode;
    ASSERT_EQ(other.Await([&](auto done) { other.Games().SignInWithSecretCode(mine, done); }),
              ServiceError::None);
  }

  SavedGame OpenElsewhere() {
    return other.Fetch<SavedGame>(
        [&](auto done) { other.Games().OpenSavedGame(CloudSave::FileName, {}, std::move(done)); });
  }
  void CommitElsewhere(const SavedGame& opened, const Bytes& bytes) {
    EXPECT_EQ(
        other.Await([&](auto done) { other.Games().CommitSavedGame(opened, bytes, "elsewhere", done); }),
        ServiceError::None);
  }
  /// What the cloud holds now, read by the other device; none when it is empty.
  std::optional<TavomiData> CloudCopy() {
    device->Step(0.5f);
    const SavedGame opened = OpenElsewhere();
    if (opened.bytes.empty()) return std::nullopt;
    return ReadProfile({reinterpret_cast<const char*>(opened.bytes.data()), opened.bytes.size()});
  }

  void Check() {
    Cloud().CheckCloudSave();
    device->Step(0.5f);
  }

  /// Devices that each write over the version that they have opened, oldest first.
  void WriteAtOnce(const std::vector<Bytes>& versions) {
    const SavedGame opened = OpenElsewhere();
    for (const Bytes& bytes : versions) CommitElsewhere(opened, bytes);
  }

  ServerProcess server;
  GameClient other{server.Url()};
  std::unique_ptr<Player> device = NewDevice();
};

TEST_F(CloudSaveTest, AMatchSavesTheProfileForASecondDeviceAndOnlyTheFirstPressCounts) {
  const std::string code = Services().Player()->secretCode;
  device->Do("match classic");
  device->Do("hold on");
  gameConstructor::Current()->stats.score = 400;
  gameConstructor::Current()->ending.HandleGameOver();
  device->WaitUntil("cloud copy", [&] { return CloudCopy().has_value(); });
  const TavomiData phone = Data().profile;
  device->ExpectFlawless();

  device.reset();
  device = NewDevice();
  SignIn(*device, code);
  EXPECT_NE(Data().profile.TsGames, phone.TsGames);
  device->WaitFor("Play");
  device->Step(1);
  const Vec2 title = CentreOf(device->WaitFor("Title"));
  Check();
  const Vec2 close = CentreOf(device->WaitFor("CloudClose"));
  EXPECT_TRUE(device->Sees(GetText("CloudLocalTxt")));
  // The menu under the panel is out of reach: on its main section, the key would quit.
  EXPECT_FALSE(device->CanTap("Play"));
  device->Back();
  device->Step(1);
  EXPECT_NE(device->Look()["quit"], true);
  device->TapAt(title);
  device->Step(1);
  device->Tap("CloudSide2");
  device->TapAt(close);
  device->Step(1);

  EXPECT_FALSE(device->CanTap("CloudSide2"));
  EXPECT_EQ(Data().profile.TsGames, phone.TsGames);
  EXPECT_EQ(Data().profile.TotalScore, phone.TotalScore);
  ASSERT_TRUE(CloudCopy()) << "the late press on Close deleted the copy that was just taken";
  device->Restart();
  EXPECT_EQ(Data().profile.TsGames, phone.TsGames);
}

TEST_F(CloudSaveTest, ZenAndVersusAreSavedToTheCloudButAChallengeIsNot) {
  for (const auto& [kind, saved] : {std::pair{"zen", true}, {"says", false}}) {
    SCOPED_TRACE(kind);
    Services().DeleteSavedGame(CloudSave::FileName);
    device->Do(std::string("match ") + kind);
    device->Do("hold on");
    gameConstructor::Current()->ending.HandleGameOver();
    device->Step(4);
    EXPECT_EQ(CloudCopy().has_value(), saved);
  }

  // As the versus rules end a match that was won.
  Services().DeleteSavedGame(CloudSave::FileName);
  MatchMode::Current().IsMultiplayer = true;
  Scenes::Get().Load("singleplayerGame");
  device->Step(0.1f);
  gameConstructor& game = *gameConstructor::Current();
  game.start.StartGame();
  device->Step(7);
  LostHandler& result = LostHandler::Of(game);
  game.ending.End([&] {
    result.MpScores(0);
    Data().results.SaveLastMp({.won = true, .score = 230});
    result.AnimMpLost(/*isWinner=*/true);
  });
  device->Step(4);
  EXPECT_EQ(CloudCopy().value().Crowns, Data().profile.Crowns);
}

TEST_F(CloudSaveTest, OnlyACopyThatIsFurtherOnIsOffered) {
  const TavomiData& live = Data().profile;
  const struct {
    const char* name;
    TavomiData copy;
    bool offered;
  } cases[] = {
      {"more solo matches, fewer coins", {.TotalScore = 1, .TsGames = live.TsGames + 1}, true},
      {"a versus loss more", {.TsGames = live.TsGames, .TmLost = 1}, true},
      {"as far in all three, more coins", {.TotalScore = 9000, .TsGames = live.TsGames}, false},
  };
  for (const auto& [name, copy, offered] : cases) {
    SCOPED_TRACE(name);
    CommitElsewhere(OpenElsewhere(), BytesOf(copy));
    Check();
    EXPECT_EQ(device->CanTap("CloudSide2"), offered);
    if (offered) device->Tap("CloudClose");
    device->Step(1);
  }
}

TEST_F(CloudSaveTest, TheSignInAtTheNextStartOffersACopyThatIsFurtherOn) {
  CommitElsewhere(OpenElsewhere(), BytesOf(kFurther));
  device->Restart();
  device->WaitFor("CloudSide2");
  device->Tap("CloudSide2");
  device->WaitUntil("the copy taken", [] { return Data().profile.TsGames == kFurther.TsGames; });
}

TEST_F(CloudSaveTest, TurningTheCopyDownKeepsTheProfileAndDeletesTheCopyUntilTheNextSave) {
  const TavomiData before = Data().profile;
  for (const char* button : {"CloudSide1", "CloudClose"}) {
    SCOPED_TRACE(button);
    CommitElsewhere(OpenElsewhere(), BytesOf(kFurther));
    Check();
    device->Tap(button);
    device->Step(1);
    EXPECT_EQ(Data().profile, before);
    EXPECT_FALSE(CloudCopy());
  }
  Cloud().SaveToCloud();
  EXPECT_EQ(CloudCopy().value().TsGames, before.TsGames);

  // Quitting with the panel out is no answer at all.
  CommitElsewhere(OpenElsewhere(), BytesOf(kFurther));
  Check();
  device->WaitFor("CloudSide2");
  device->Restart();
  EXPECT_EQ(CloudCopy().value().TsGames, kFurther.TsGames);
}

TEST_F(CloudSaveTest, TheFirstConflictAfterSignInIsSettledByThePlayerEitherWay) {
  Data().profile.TotalScore = 111;
  Data().SaveData();
  const TavomiData mine = Data().profile;
  for (const auto& [button, coins] : {std::pair{"CloudSide1", 111}, {"CloudSide2", kFurther.TotalScore}}) {
    SCOPED_TRACE(button);
    Data().profile = mine;
    WriteAtOnce({BytesOf(mine), BytesOf(kFurther)});
    Check();
    device->WaitFor(button);
    EXPECT_FALSE(device->Sees(GetText("CloudLocalTxt"))) << "both sides are versions of the copy";
    device->Tap(button);
    device->Step(1);
    EXPECT_EQ(Data().profile.TotalScore, coins);
    EXPECT_EQ(CloudCopy().value().TotalScore, coins) << "the other version is gone";
  }
}

TEST_F(CloudSaveTest, ALaterConflictOfTheSameCheckIsSettledByTheLaterVersion) {
  WriteAtOnce({BytesOf({.TotalScore = 1}), BytesOf({.TotalScore = 2}), BytesOf({.TotalScore = 3})});
  Check();
  device->Tap("CloudSide1");
  device->Step(1);
  EXPECT_FALSE(device->CanTap("CloudSide1")) << "only the first conflict is put to the player";
  EXPECT_EQ(Data().profile.TotalScore, 3);
  EXPECT_EQ(CloudCopy().value().TotalScore, 3);
}

TEST_F(CloudSaveTest, ThePickerLoadsTheSavedGameOrDeletesIt) {
  CommitElsewhere(OpenElsewhere(), BytesOf(kFurther));
  device->Step(6);  // Until the menu has come in.
  device->Tap("Settings");
  device->Tap("accountsBtn");
  device->Tap("SavedGamesBtn");
  device->Tap("SavedGame1");
  device->Step(1);
  EXPECT_EQ(Data().profile.TsGames, kFurther.TsGames);
  EXPECT_FALSE(device->CanTap("ClosePicker"));

  Cloud().ShowSaveUI();
  device->Tap("DeleteSavedGame1");
  device->WaitForText(GetText("CloudPickerEmpty"));
  EXPECT_FALSE(CloudCopy());
  const std::string scene = device->Scene();
  device->Back();
  EXPECT_FALSE(device->CanTap("ClosePicker"));
  EXPECT_EQ(device->Scene(), scene) << "the back key closes the picker, and only that";
}

TEST_F(CloudSaveTest, AnUnreadableCopyCountsAsNoneAndNeverReplacesTheProfile) {
  const TavomiData before = Data().profile;
  const Bytes rubbish = {0, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 1, 0, 0, 0};

  CommitElsewhere(OpenElsewhere(), rubbish);
  Check();
  device->Step(1);
  EXPECT_FALSE(device->CanTap("CloudSide2"));
  EXPECT_EQ(Data().profile, before);

  // Against a good version the rubbish is no conflict: the good one is read, and offered as it is further on.
  WriteAtOnce({BytesOf(kFurther), rubbish});
  Check();
  device->WaitFor("CloudSide2");
  EXPECT_TRUE(device->Sees(GetText("CloudLocalTxt")));
  device->Tap("CloudSide2");
  device->Step(1);
  EXPECT_EQ(Data().profile.TsGames, kFurther.TsGames);

  const Json reports = device->Do("reports")["reports"];
  EXPECT_EQ(reports.size(), 2);
  for (const Json& report : reports) EXPECT_THAT(report.dump(), testing::HasSubstr("UnpackBdata"));
  device.reset();
}

}  // namespace
}  // namespace tavomi::test
