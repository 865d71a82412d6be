#include "platform/Platform.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/Prefs.h"
#include "platform/base/Files.h"
#include "support/TestPlatform.h"

namespace tavomi {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct PlatformTest : testing::Test, test::TestPlatform {
  std::filesystem::path File(const char* name) const { return dataDir.Path() / name; }
};

TEST_F(PlatformTest, PrefsTellAbsenceFromZeroAndSurviveARestart) {
  Prefs::SetInt("zero", 0);
  Prefs::SetInt("lowest", INT32_MIN);
  Prefs::SetString("word", "ёжик");
  Prefs::SetInt("gone", 1);
  Prefs::DeleteKey("gone");
  Restart();

  EXPECT_FALSE(platform->prefs.StartedBlank());
  EXPECT_EQ(Prefs::GetInt("zero", 7), 0);
  EXPECT_EQ(Prefs::GetInt("lowest"), INT32_MIN);
  EXPECT_EQ(Prefs::GetString("word"), "ёжик");
  EXPECT_EQ(Prefs::GetInt("word", 7), 7);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(PlatformTest, AChangedPrefIsOnDiskByTheNextFrame) {
  Prefs::SetInt("lang", 4);
  queue.Deliver();
  EXPECT_EQ(nlohmann::json::parse(files::ReadText(File("prefs.json")))["lang"], 4);
}

TEST_F(PlatformTest, DamagedPrefsAreKeptAside) {
  files::WriteAtomically(File("prefs.json"), R"({"lang": 4, "Fir)");
  Restart();

  EXPECT_TRUE(platform->prefs.StartedBlank());
  EXPECT_FALSE(Prefs::HasKey("lang"));
  EXPECT_THAT(files::ReadText(File("prefs.json.damaged")), HasSubstr("lang"));
}

TEST_F(PlatformTest, ASecondCopyOnTheSameFolderIsRefused) {
  EXPECT_THAT(
      [&] { DataFolderLock{dataDir.Path()}; },
      ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("already running"), HasSubstr(dataDir.Path()))));
}

TEST_F(PlatformTest, AFolderThatCannotBeWrittenIsRefusedWithWhatToDo) {
  // Root may write anywhere, so the folder is blocked by what lies where its files go.
  const test::TempDir place;
  files::WriteAtomically(place.Path() / "file", "");
  std::filesystem::create_directory(place.Path() / "blocked");
  std::filesystem::create_directory(place.Path() / "blocked" / "lock");
  for (const std::filesystem::path& folder : {place.Path() / "file" / "tavomi", place.Path() / "blocked"}) {
    EXPECT_THAT(
        [&] { DataFolderLock{folder}; },
        ThrowsMessage<std::runtime_error>(
            AllOf(HasSubstr("Cannot write to the data folder " + folder.string()), HasSubstr("--data-dir"))));
  }
}

TEST_F(PlatformTest, AFolderThatTheGameMakesIsTheOwnersAloneAndAGivenOneKeepsItsRights) {
  using std::filesystem::perms;
  const test::TempDir place;
  const std::filesystem::path made = place.Path() / "share" / "tavomi";
  DataFolderLock{made};
  EXPECT_EQ(std::filesystem::status(made).permissions(), perms::owner_all);
  std::filesystem::permissions(made, perms::owner_all | perms::group_read | perms::group_exec);
  DataFolderLock{made};
  EXPECT_EQ(std::filesystem::status(made).permissions(),
            perms::owner_all | perms::group_read | perms::group_exec);
}

TEST_F(PlatformTest, AFolderMadeReadOnlySinceTheLastGameIsRefused) {
  using std::filesystem::perms;
  const test::TempDir place;
  const std::filesystem::path folder = place.Path() / "tavomi";
  DataFolderLock{folder};
  std::filesystem::permissions(folder / "lock", perms::all);
  std::filesystem::permissions(place.Path(), perms::owner_all | perms::others_exec);
  std::filesystem::permissions(
      folder, perms::owner_read | perms::owner_exec | perms::others_read | perms::others_exec);
  // Root may write anywhere, so it plays someone else.
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
        try {
          DataFolderLock{folder};
        } catch (const std::runtime_error& refusal) {
          std::fputs(refusal.what(), stderr);
          std::_Exit(0);
        }
        std::_Exit(1);
      },
      testing::ExitedWithCode(0), "Cannot write to the data folder .*Permission denied");
  std::filesystem::permissions(folder, perms::owner_all);
}

TEST_F(PlatformTest, SettingsChangeOnlyWhatTheyNameAndTheCommandLineHoldsOverThem) {
  files::WriteAtomically(File("settings.json"),
                         R"({"server": "https://a.test/", "products": {"BADGE_QUAD": "q"}})");
  Restart();
  EXPECT_EQ(platform->settings.server, "http://server.test");
  EXPECT_EQ(platform->settings.products.at("BADGE_QUAD"), "q");
  EXPECT_EQ(platform->settings.products.at("BADGE_TANK"), "org.tavomi.badge.tank");

  platform.emplace(PlatformOptions{.dataDir = dataDir.Path()}, queue);
  EXPECT_EQ(platform->settings.server, "https://a.test");
}

TEST_F(PlatformTest, AMalformedSettingIsReportedWithFileAndKey) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"termsPage": "file:///etc/passwd"})", "termsPage"}, {R"({"server": 8080})", "server"},
      {R"({"analyticsKey": "abc"})", "analyticsKey"},          {R"({"sever": ""})", "sever"},
      {R"({"adUnits": {"Banner": "x"}})", "adUnits.Banner"},   {R"({"server": )", "line 1"},
  };
  for (const auto& [text, key] : cases) {
    files::WriteAtomically(File("settings.json"), text);
    EXPECT_THAT([&] { LoadSettings(File("settings.json")); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), HasSubstr(key))));
  }
}

TEST_F(PlatformTest, OnlyWebAndMailAddressesAreOpened) {
  for (const char* address : {"https://a.test/?q=$(x)", "file:///etc/passwd", "--help", "mailto:me@a.test",
                              "http://a.test/\n--x", ""}) {
    platform->device.OpenUrl(address);
  }
  EXPECT_THAT(platform->device.OpenedUrls(), ElementsAre("https://a.test/?q=$(x)", "mailto:me@a.test"));
}

TEST_F(PlatformTest, ACrashReportCarriesTheLatestBreadcrumbsAndAnyBytes) {
  for (int i = 0; i < 30; ++i) crash::LeaveBreadcrumb(std::to_string(i));
  crash::Notify("broken\n\xff");

  const auto line = nlohmann::json::parse(files::ReadText(File("crash-reports.jsonl")));
  EXPECT_EQ(line["message"], "broken\n\uFFFD");
  EXPECT_EQ(line["breadcrumbs"].front(), "5");
  EXPECT_EQ(line["breadcrumbs"].back(), "29");
}

TEST_F(PlatformTest, AnalyticsKeepsItsIdentityUntilAskedForANewOne) {
  const auto identityAfterRestart = [&](bool newIdentity) {
    Restart();
    platform->analytics.Start("key", {}, newIdentity);
    return platform->analytics.DeviceId();
  };
  const std::string first = identityAfterRestart(false);
  EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(identityAfterRestart(false), first);
  EXPECT_NE(identityAfterRestart(true), first);
}

TEST_F(PlatformTest, ThePersonalDataPageNamesTheDeviceAndNeedsASessionAndANetwork) {
  std::vector<std::string> answers;
  const auto ask = [&](const std::string& page) {
    platform->analytics.FetchPersonalDataPage(
        page, queue, [&](std::optional<std::string> address, std::string error) {
          answers.push_back(address ? "page " + *address : "error " + error);
        });
  };
  ask("https://data.test/me");
  platform->analytics.Start("key", {}, false);
  const std::string id = platform->analytics.DeviceId();
  ask("https://data.test/me");
  ask("https://data.test/me?lang=de");
  reachability = Reachability::NotReachable;
  ask("https://data.test/me");
  EXPECT_TRUE(answers.empty()) << "the answers come later, on the main thread";

  queue.Deliver();
  EXPECT_THAT(answers, ElementsAre(HasSubstr("error"), "page https://data.test/me?device=" + id,
                                   "page https://data.test/me?lang=de&device=" + id, "error no network"));
}

TEST_F(PlatformTest, AFullLogMakesRoomAndKeepsTheLatestLines) {
  const JsonLinesFile log(File("log"), 8);
  for (int value = 100; value < 105; ++value) log.Append(value);
  EXPECT_EQ(files::ReadText(File("log.old")), "102\n103\n");
  EXPECT_EQ(files::ReadText(File("log")), "104\n");
}

// An earlier version let all read its logs; one that it filled is rotated by this one.
TEST_F(PlatformTest, AFullLogOfAnEarlierVersionIsTheOwnersAloneOnceRotated) {
  using std::filesystem::perms;
  files::WriteAtomically(File("log"), "100\n101\n");
  std::filesystem::permissions(
      File("log"), perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  JsonLinesFile(File("log"), 8).Append(102);
  for (const char* name : {"log", "log.old"})
    EXPECT_EQ(std::filesystem::status(File(name)).permissions(), perms::owner_read | perms::owner_write)
        << name;
  EXPECT_EQ(files::ReadText(File("log.old")), "100\n101\n");
}

TEST(Device, ThisMachineIsReachableIfOnlyThroughLoopback) {
  EXPECT_NE(Device({}, /*recordUrls=*/true).NetworkReachability(), Reachability::NotReachable);
}

}  // namespace
}  // namespace tavomi
