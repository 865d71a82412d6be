/*
 * Drives the game through its driver commands and then checks what is left in the data folder,
 * after restarts, failed writes and bad starting files. The players here run without a process of
 * their own, so a file size limit set on the test process also binds the game, and the game's
 * classes can be called directly. Expected values are read back after `Restart` wherever the point
 * is what reached the disk.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "board/gameConstructor.h"
#include "e2e/Bot.h"
#include "e2e/VersusPlayers.h"
#include "platform/base/Files.h"

namespace tavomi::test {
namespace {

/// While it lasts, no file of this process grows past `bytes`: a write there fails as on a full disk.
class FileSizeLimit {
 public:
  // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. The signal is
  // ignored before the limit is lowered, so an oversized write returns an error instead.
  explicit FileSizeLimit(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // Only the soft limit drops. Keeping the hard limit is what lets the destructor raise the soft
    // one again without privileges.
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes first, so no write can meet the default
  // signal action while the limit still holds.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, signal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*signal_)(int);
};

TEST(ProfileTest, AVeteransProgressSurvivesARestart) {
  Player player({.veteran = true});
  EXPECT_EQ(player.Do("prefs")["prefs"]["FirstRun"], 4);
  // Deliberately above the cap: after the restart the total reads 999'999.
  player.Do("set TotalScore 5000000");
  player.Do("set TsBest \"año nuevo\"");
  player.Do("pref VsTuto 3");
  // `Try` is needed because `Do` throws on a refusal. The check after the restart also shows that
  // the refused text left the number alone.
  EXPECT_EQ(player.Try("set TotalScore \"many\"")["ok"], false);

  player.Restart();
  player.Step(10);
  const Json profile = player.Do("profile")["profile"];
  EXPECT_EQ(profile["TotalScore"], 999'999);
  EXPECT_EQ(profile["TsBest"], "año nuevo");
  EXPECT_EQ(player.Do("prefs")["prefs"]["VsTuto"], 3);
  EXPECT_THAT(player.Do("reports")["reports"], testing::IsEmpty());
}

TEST(ProfileTest, ASaveOnAFullDiskKeepsTheLastOneWholeAndTellsThePlayer) {
  Player player({.veteran = true});
  player.WaitFor("Play");
  const std::filesystem::path save = player.DataDir() / "TavomiData.dat";
  const std::string before = files::ReadText(save);
  {
    // Both the save and its notice must happen inside this block, as the limit ends with it. The
    // content must also be longer than 100 bytes for the write to fail.
    const FileSizeLimit full(100);
    player.Do("set TotalScore 777");
    player.WaitFor("SaveNotice");
    EXPECT_TRUE(player.Sees("could not be saved"));
    EXPECT_EQ(files::ReadText(save), before);
    EXPECT_FALSE(std::filesystem::exists(save.string() + ".tmp"));

    player.Tap("Settings");  // The game goes on.
    player.WaitForScene("settings");
    EXPECT_TRUE(player.CanTap("SaveNotice"));
  }
  // The limit is gone, so this change can be written. Using 778 instead of 777 shows after the
  // restart which of the two saves was loaded.
  player.Do("set TotalScore 778");
  player.Step(0.5f);
  EXPECT_FALSE(player.CanTap("SaveNotice")) << "A save that succeeds takes the notice away";
  player.Restart();
  EXPECT_EQ(player.Do("profile")["profile"]["TotalScore"], 778);
}

// The preferences are their own file, which fails and recovers on its own: either failing keeps the bar.
TEST(ProfileTest, PreferencesOnAFullDiskKeepTheLastOnesWholeAndTellThePlayer) {
  Player player({.veteran = true});
  player.WaitFor("Play");
  const std::filesystem::path prefs = player.DataDir() / "prefs.json";
  const std::string before = files::ReadText(prefs);
  {
    const FileSizeLimit full(100);
    player.Do("pref VsTuto 3");
    player.WaitFor("SaveNotice");
    EXPECT_TRUE(player.Sees("could not be saved"));
    EXPECT_EQ(files::ReadText(prefs), before);
    EXPECT_FALSE(std::filesystem::exists(prefs.string() + ".tmp"));
  }
  player.Do("set TotalScore 778");
  player.Step(0.5f);
  EXPECT_TRUE(player.CanTap("SaveNotice")) << "The save went through, the preferences did not";
  player.Do("pref VsTuto 4");
  player.Step(0.5f);
  EXPECT_FALSE(player.CanTap("SaveNotice")) << "Preferences that are written take the notice away";
  player.Restart();
  EXPECT_EQ(player.Do("prefs")["prefs"]["VsTuto"], 4);
}

// What the player keeps in the data folder is for the player's eyes only, even where an earlier version or a
// hand left it readable by all.
TEST(ProfileTest, EveryFileThatTheGameWritesIsTheOwnersAlone) {
  using std::filesystem::perms;
  // Declared before the player, so it starts first and is destroyed last.
  const ServerProcess server;
  const auto readableByAll = [](const std::filesystem::path& file, const std::string& content) {
    files::WriteAtomically(file, content);
    std::filesystem::permissions(
        file, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  };
  Player player(
      {.veteran = true, .server = server.Url(), .prepare = [&](const std::filesystem::path& dataDir) {
         // Content that cannot be read as a profile makes the game set it aside, hence the
         // `.damaged` file in the list below.
         readableByAll(dataDir / "TavomiData.dat", "not a profile");
         readableByAll(dataDir / "analytics.jsonl", "{}\n");
       }});
  EnterLobby(player);
  SignUp(player, "Ann");
  Bot bot(player);
  player.Do("match zen");
  player.Do("hold on");
  player.Do("lay zxqv");
  bot.Play("zxqv");
  player.Tap("Pause");
  player.Tap("Suggest");
  gameConstructor::Current()->ending.HandleGameOver();
  player.Step(6);
  player.Restart();
  player.Step(2);

  const std::filesystem::path& dataDir = player.DataDir();
  for (const char* name :
       {"TavomiData.dat", "TavomiData.dat.damaged", "prefs.json", "consent.json", "credentials.json",
        "SuggestedData.dat", "analytics.jsonl", "analytics-id", "crash-reports.jsonl", "lock"}) {
    // Checks existence by name first, since the loop over the folder says nothing about a file
    // that was never written.
    EXPECT_TRUE(std::filesystem::exists(dataDir / name)) << name;
  }
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    // Masks out owner read and write and expects nothing to remain: 0600 leaves 0, while 0644
    // leaves 0044 and fails.
    EXPECT_EQ(entry.status().permissions() & ~(perms::owner_read | perms::owner_write), perms::none)
        << entry.path().filename().string();
  }
}

}  // namespace
}  // namespace tavomi::test
