#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "ProfileFixture.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using enum StoreItemCode;

struct SaveFileTest : test::ProfileFixture {
  /// A player with some progress, who has just quit.
  void PlayAndQuit() {
    Data().profile = {.TotalScore = 500, .MaxBadges = 4, .English = {.tier = 3, .bestSolo = {.score = 300}}};
    Data().SaveData();
    engine.reset();
  }
};

TEST_F(SaveFileTest, AFreshInstallationFollowsTheDeviceOnlyOnce) {
  locale = "fr_CA.UTF-8";
  Restart();
  EXPECT_EQ(Data().langVal, LangCode::French);
  EXPECT_TRUE(Data().isFirstSession);
  EXPECT_EQ(Prefs::GetInt("CurVersion"), 165);
  EXPECT_EQ(OnDisk().VersusLives, 3);

  locale = "it_IT";
  Restart();
  EXPECT_EQ(Data().langVal, LangCode::French);
  EXPECT_FALSE(Data().isFirstSession);

  Prefs::SetInt("lang", 7);
  Restart();
  EXPECT_EQ(Data().langVal, LangCode::Italian);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(SaveFileTest, MigrationsRunByTheStoredVersion) {
  const std::tuple<int, int, bool> cases[] = {{109, 0, false}, {120, 300, false}, {165, 300, true}};
  for (const auto& [version, bestScore, dictionaryKept] : cases) {
    PlayAndQuit();
    Restart();
    Prefs::SetInt("CurVersion", version);
    files::WriteAtomically(dataDir.Path() / "WordsRu.bin", "old");

    EXPECT_EQ(Data().results.GetBestScore(), bestScore) << version;
    EXPECT_EQ(exists(dataDir.Path() / "WordsRu.bin"), dictionaryKept) << version;
    EXPECT_EQ(Prefs::GetInt("CurVersion"), 165);
  }
}

TEST_F(SaveFileTest, OldAchievementsAreConvertedOnce) {
  Prefs::SetInt("Brass", 1);
  Data();
  engine->Frame();
  EXPECT_TRUE(OnDisk().IsUnlocked(BadgeId::Knuckles));

  Prefs::SetInt("Lucky", 1);
  Restart();
  Data();
  engine->Frame();
  EXPECT_FALSE(Data().profile.IsUnlocked(BadgeId::GetLucky));
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsideAndTheGameStarts) {
  PlayAndQuit();
  const std::string damaged = files::ReadText(SavePath()).substr(0, 900);
  files::WriteAtomically(SavePath(), damaged);
  Restart();

  EXPECT_EQ(Data().profile, TavomiData{});
  EXPECT_EQ(OnDisk(), TavomiData{});
  EXPECT_EQ(files::ReadText(SavePath().string() + ".damaged"), damaged);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_THAT(Reports()[0].message,
              StartsWith("Failed to deserialize the tavomi data at the LoadData function."));
}

TEST_F(SaveFileTest, LosingThePreferencesCostsNoProgress) {
  PlayAndQuit();
  const TavomiData saved = OnDisk();
  files::WriteAtomically(dataDir.Path() / "prefs.json", "{");

  // The intro takes each of these starts for a first run.
  for (int start = 0; start < 2; ++start) {
    Restart();
    Data().saveFile.FirstTimeRun();
    EXPECT_EQ(Data().profile, saved);
  }
}

TEST_F(SaveFileTest, AFailedSaveIsReportedAndLosesNothing) {
  Data().AddTavocoins(7);
  create_directory(dataDir.Path() / "TavomiData.dat.tmp");
  Data().SaveData();

  EXPECT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Data().profile.TotalScore, 7);
  EXPECT_EQ(OnDisk().TotalScore, 0);
}

TEST_F(SaveFileTest, BeingKilledWhileSavingLeavesAWholeProfile) {
  TavomiData& profile = Data().profile;
  for (int round = 0; round < 25; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    while (saver == 0) {
      profile.TsTiles = ++profile.TsWords;
      Data().SaveData();
    }
    usleep(round * 170);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    EXPECT_EQ(OnDisk().TsTiles, OnDisk().TsWords);
  }
}

TEST_F(SaveFileTest, AWipeKeepsWhatWasBought) {
  Data().profile = {.TotalScore = 90, .OwnedBadges = {BADGE_CREDITCARD}, .LangData = {{LangCode::German, 5}}};
  Data().profile.Unlock(BadgeId::CreditCard);
  Data().profile.Unlock(BadgeId::Tank);
  Data().saveFile.WipeDataWeb();

  TavomiData expected{.OwnedBadges = {BADGE_CREDITCARD}};
  expected.Unlock(BadgeId::CreditCard);
  EXPECT_EQ(OnDisk(), expected);
}

TEST_F(SaveFileTest, ACloudCopyReplacesAllButPurchasesAndLives) {
  MatchMode::Current().GameMode = GameModeKind::Classic;
  Data().profile = {.TotalScore = 900, .OwnedBadges = {BADGE_GETLUCKY, BADGE_CREDITCARD}};
  Data().profile.Unlock(BadgeId::CreditCard);
  Data().profile.Unlock(BadgeId::Tank);

  Data().saveFile.LoadNewBinaryData(WriteProfile({.TotalScore = 20,
                                                  .VersusLives = 2,
                                                  .OwnedBadges = {BADGE_WILDCARD, BADGE_GETLUCKY},
                                                  .English = {.tier = 2},
                                                  .LangData = {{LangCode::German, 4}},
                                                  .TsGames = 2}));

  const TavomiData saved = OnDisk();
  EXPECT_EQ(saved.TotalScore, 20);
  EXPECT_EQ(saved.VersusLives, 3);
  EXPECT_THAT(saved.OwnedBadges, ElementsAre(BADGE_GETLUCKY, BADGE_CREDITCARD, BADGE_WILDCARD));
  EXPECT_TRUE(saved.IsUnlocked(BadgeId::CreditCard));
  EXPECT_FALSE(saved.IsUnlocked(BadgeId::Tank));
  EXPECT_EQ(Data().progress.selectedTier, 2);
  EXPECT_EQ(Prefs::GetInt("FirstRun"), 3);
  EXPECT_TRUE(Data().traps.HasKilled(TrapType::Spy));
  EXPECT_FALSE(Data().traps.HasSeen(TrapType::Mag));
}

TEST_F(SaveFileTest, UnreadableCloudBytesAreNoRecord) {
  Data().AddTavocoins(7);
  Data().saveFile.LoadNewBinaryData("");

  EXPECT_EQ(Data().profile.TotalScore, 7);
  EXPECT_FALSE(Data().saveFile.UnpackBdata("rubbish"));
  EXPECT_EQ(Reports().size(), 2u);
}

}  // namespace
}  // namespace tavomi
