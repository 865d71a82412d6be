/*
 * Checks how the game starts: with assets that are missing or damaged, in the language of the
 * device, and with the game services. The asset tests build a temporary folder of links to the
 * real assets with one file left out, replaced by a folder or rewritten, and start the game on it.
 * A bad font, text table or common word list must stop the game with an error that names the file,
 * while a missing dictionary lets it go on. The other tests play through a Player and also read
 * the game's own objects directly.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "e2e/Bot.h"
#include "e2e/Player.h"
#include "platform/Platform.h"
#include "platform/base/Files.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

namespace fs = std::filesystem;

/// The built assets as links, but for `left` out, or a folder in its place.
void LinkAssets(const fs::path& to, const fs::path& left, bool folderInstead) {
  // A folder is visited before what is in it, so it exists by the time its files are linked.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(AssetsDir())) {
    // Names are taken relative to the assets, so `left` must be given the same way, as in
    // "fonts/Manrope-Bold.ttf".
    const fs::path name = fs::relative(entry.path(), AssetsDir());
    if (entry.is_directory())
      fs::create_directories(to / name);
    else if (name != left)
      fs::create_symlink(entry.path(), to / name);
  }
  // Creates just the last folder of the path; the parents are there from the loop.
  if (folderInstead) fs::create_directory(to / left);
}

TEST(StartUp, AMissingFontTextOrWordListStopsTheGameNamingTheFile) {
  const std::pair<const char*, const char*> cases[] = {
      {"fonts/Manrope-Bold.ttf", "No such file"},
      {"GermanLang.txt", "No such file"},
      {"ItCommon.txt", "not a file"},
  };
  for (const auto& [file, reason] : cases) {
    // New folders for each case, so the check that no data was written speaks of this start alone.
    const TempDir assets, data;
    // The expected reason also picks the damage: ItCommon.txt becomes a folder and the other two
    // are left out.
    LinkAssets(assets.Path(), file, std::string_view(reason) == "not a file");
    // The constructor itself must throw. The matcher runs the lambda and wants the path, the
    // reason and the advice in one message.
    EXPECT_THAT([&] { Game({.platform = {.dataDir = data.Path(), .assetsDir = assets.Path()}}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("cannot read " + (assets.Path() / file).string()),
                                   testing::HasSubstr(reason), testing::HasSubstr("Install the game again"))))
        << file;
    EXPECT_TRUE(fs::is_empty(data.Path())) << "Nothing is written before the assets are found whole";
  }
}

// A dictionary that is not there is one that cannot be read: the game goes on without it.
TEST(StartUp, AMissingDictionaryRefusesItsWordsAndOffersTheLanguages) {
  // Declared before the player and so destroyed after it, which keeps the links in place for as
  // long as the game runs.
  const TempDir assets;
  LinkAssets(assets.Path(), "WordsDe.bin", false);
  Player player({.veteran = true, .locale = "de_DE", .assets = assets.Path()});
  player.WaitForText(GetText("DictCorruptedWarning"));
  EXPECT_THAT(GetText("DictCorruptedWarning"), testing::HasSubstr("Wörterbuch"));
  player.WaitFor("Language-en");

  Bot bot(player, LangCode::German);
  const auto refused = [&](const char* word) {
    player.Do(fmt::format("lay {}....", word));
    // The word is on the board and can be spelled, so an unchanged score means that it was refused
    // and not that its letters were lacking.
    const int score = bot.Score();
    ASSERT_TRUE(bot.Spell(word));
    bot.Send();
    player.Step(1);
    EXPECT_EQ(bot.Score(), score) << word;
  };
  const auto reports = [&] { return player.Do("reports")["reports"]; };
  for (int match = 1; match <= 2; ++match) {
    player.Do("match classic");
    player.Do("hold on");
    refused("haus");
    refused("baum");
    // Two words are refused in each match but reported once, so the total equals the number of
    // matches: 1, then 2.
    ASSERT_EQ(reports().size(), match) << "one report in each scene";
    EXPECT_THAT(reports().back().dump(), testing::HasSubstr("Word list is null"));
  }

  // Another language has its words.
  player.Do("open titlescreen");
  player.Tap("Language-en");
  // The language can change before its dictionary has loaded, so both are awaited before a word is
  // looked up.
  player.WaitUntil("English", [] { return Data().langVal == LangCode::English && !Data().words.IsBusy(); });
  EXPECT_TRUE(Data().words.checkForMatch("house"));
  // Looking up a word in the loaded language adds no report to the two from the matches.
  EXPECT_EQ(reports().size(), 2);
}

// There is no English for a text that the table lacks: the player would read its key.
TEST(StartUp, ADamagedTextTableStopsTheGameNamingTheFile) {
  // Made from the real table with one text taken out, so the message must count exactly 1 and give
  // that key.
  Json lacking = Json::parse(files::ReadText(AssetsDir() / "SpanishLang.txt"));
  lacking.erase("SaveFailed");
  // From the coarsest damage to the finest: text that does not parse, a list for a table, a number
  // for a text, an empty table, and one missing key.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"GermanLang.txt", R"({"Play": "Spielen", )", "is not a table of texts (parse error"},
      {"FrenchLang.txt", R"(["Jouer"])", "is not a table of texts (type must be object"},
      {"RussianLang.txt", R"({"Play": 3})", "is not a table of texts (type must be string"},
      {"EnglishLang.txt", "{}", "lacks"},
      {"SpanishLang.txt", lacking.dump(),
       R"(lacks 1 of the texts that the other languages have, such as "SaveFailed")"},
  };
  for (const auto& [file, text, reason] : cases) {
    const TempDir assets, data;
    // The file is left out of the links first, so the damaged text becomes a file of its own in
    // the temporary folder.
    LinkAssets(assets.Path(), file, false);
    files::WriteAtomically(assets.Path() / file, text);
    EXPECT_THAT([&] { Game({.platform = {.dataDir = data.Path(), .assetsDir = assets.Path()}}); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("damaged: " + (assets.Path() / file).string()),
                                   testing::HasSubstr(reason), testing::HasSubstr("Install the game again"))))
        << file;
    EXPECT_TRUE(fs::is_empty(data.Path()));
  }
}

TEST(StartUp, TheGameOpensWithMusicInTheDevicesLanguage) {
  Player player({.locale = "es_MX.UTF-8"});
  player.Step(1);
  EXPECT_THAT(player.Do("sounds")["sounds"], testing::Contains("music"));
  // The language alone decides: the Mexican region and the encoding in the locale do not matter.
  EXPECT_EQ(LangManager::Lang(), LangCode::Spanish);
  EXPECT_TRUE(Data().words.checkForMatch("niño"));
  player.ExpectFlawless();
}

// The first launch may ask, without keeping the player waiting; later ones sign in as the one remembered.
TEST(StartUp, TheLogoSignsInToTheGameServices) {
  // Declared before the player, so the server is still there when the game closes.
  ServerProcess server;
  Player player({.server = server.Url()});
  player.WaitFor("Over13");
  player.Step(1);
  player.Tap("Over13");
  player.Tap("AcceptConsent");
  player.WaitForScene("Tutorial", 6);
  // Recorded although nobody has signed in yet, as the dialog is closed without an account.
  EXPECT_EQ(player.Do("prefs")["prefs"]["FirstSignIn"], 1);
  player.Tap("ServicesClose");  // Not now: the dialog lets the tutorial go on.
  player.WaitFor("Language-en");
  const std::string events = player.Do("events")["events"].dump();
  EXPECT_THAT(events, testing::HasSubstr("Social_Login_Started"));
  EXPECT_THAT(events, testing::HasSubstr("Social_Login_Finished"));

  GameServices& services = Platform::Get().online.GetGameServices();
  services.CreatePlayer("Olwen", {});
  player.WaitUntil("signed in", [&services] { return services.Player().has_value(); });
  player.Restart();
  // Reached without touching the age or consent questions, which were answered on the first
  // launch.
  player.WaitForScene("Tutorial", 6);
  // Fetched again, so that nothing depends on the object from before the restart.
  GameServices& again = Platform::Get().online.GetGameServices();
  player.WaitUntil("signed in again", [&again] { return again.Player().has_value(); });
}

}  // namespace
}  // namespace tavomi::test
