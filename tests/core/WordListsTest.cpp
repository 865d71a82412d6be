#include "core/profile/ProfileFixture.h"
#include "core/text/LangManager.h"
#include "platform/nrbf/Writer.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

void Settle() { Engine::Get().Step(1); }

struct WordListsTest : test::ProfileFixture {
  static void Suggest(std::initializer_list<const char*> words) {
    for (const char* word : words) {
      Data().suggestions.LastWordSent = word;
      Data().suggestions.AddToSuggestions();
    }
  }

  static Suggestions::Words Upload() {
    Suggestions::Words sent;
    const Tracked backend;
    Data().suggestions.UploadWanted.Connect(backend, [&](const auto& words) { sent = words; });
    Data().suggestions.SendSuggestedWords();
    return sent;
  }
};

TEST_F(WordListsTest, TheLastOfSeveralQuickChoicesStaysLoadedAndIsRemembered) {
  WordLists& words = Data().words;
  Settle();
  EXPECT_TRUE(words.checkForMatch("house"));
  EXPECT_FALSE(words.checkForMatch("House"));

  for (LangCode lang : {LangCode::French, LangCode::German, LangCode::Russian}) Data().ChangeLang(lang);
  EXPECT_FALSE(words.CanReloadMenu());
  while (words.IsBusy()) Engine::Get().Frame();
  EXPECT_TRUE(words.checkForMatch("дом"));
  EXPECT_FALSE(words.checkForMatch("house"));
  EXPECT_TRUE(words.checkForMatch(words.Common().GetAnyCommonWord().value()));
  EXPECT_THAT(Reports(), IsEmpty());
  EXPECT_EQ(Sent("Cur_Language").back(), "Russian");

  Restart();
  EXPECT_EQ(Data().langVal, LangCode::Russian);
  EXPECT_THAT(GetText("DictCorruptedWarning"), HasSubstr("словарь"));
}

TEST_F(WordListsTest, TheSelectedTierStaysOnlyWhereItHasBeenReached) {
  Data().profile.English.tier = 7;
  Data().profile.ScoresOf(LangCode::German).tier = 4;
  Settle();
  EXPECT_EQ(Data().progress.selectedTier, 7);
  Data().ChangeLang(LangCode::German);
  EXPECT_EQ(Data().progress.selectedTier, 4);
  Data().ChangeLang(LangCode::English);
  EXPECT_EQ(Data().progress.selectedTier, 4);
}

TEST_F(WordListsTest, OnlyNewRefusedWordsAreSuggestedAndOnlyUploadedOnesRemembered) {
  Data();
  Settle();
  Suggest({"-", "я", "???", "house", "zxqv", "zxqv"});
  const Suggestions::Words first = Upload();
  EXPECT_THAT(first, ElementsAre("zxqv"));
  Suggest({"qqzz"});
  Data().suggestions.SendSuggestionsSuccess(first);
  EXPECT_THAT(Upload(), ElementsAre("qqzz"));

  Restart();
  Suggest({"zxqv", "qqzz"});
  EXPECT_THAT(Upload(), ElementsAre("qqzz"));
}

TEST_F(WordListsTest, AnUnusableHistoryOfSuggestionsIsAnEmptyOne) {
  for (const std::string& bytes : {std::string("junk"), nrbf::Write({"Other", {}}),
                                   nrbf::Write({"SuggestedData", {{"SuggestedList", nrbf::Null{}}}})}) {
    files::WriteAtomically(dataDir.Path() / "SuggestedData.dat", bytes);
    Restart();
    Suggest({"zxqv"});
    EXPECT_THAT(Upload(), ElementsAre("zxqv"));
  }
}

/// No English dictionary, junk for French, and a tiny German one that lacks its test word.
struct BrokenWordListsTest : testing::Test, test::FakeMachine {
  BrokenWordListsTest() {
    Dictionary german(100, kDictionaryErrorRate);
    german.Add("haus");
    files::WriteAtomically(assets.Path() / "WordsDe.bin", WriteDictionary(german));
    files::WriteAtomically(assets.Path() / "WordsFr.bin", std::string(300'000, 'x'));
    PlatformOptions options = Options();
    options.assetsDir = assets.Path();
    platform.emplace(options, engine.Queue());
  }

  const std::vector<CrashReport>& Reports() { return platform->crashReporter.Recorded(); }
  static auto Says(const char* text) { return Field(&CrashReport::message, HasSubstr(text)); }

  test::TempDir assets;
  Engine engine;
  std::optional<Platform> platform;
  WordLists words;
};

TEST_F(BrokenWordListsTest, AMissingDictionaryIsReportedOnceInEachScene) {
  words.Load(LangCode::English);
  Settle();
  EXPECT_TRUE(words.WordListFailedToLoad());
  for (int scene = 0; scene < 2; ++scene) {
    EXPECT_FALSE(words.checkForMatch("house") || words.checkForMatch("cat"));
    words.OnSceneChanged();
  }
  EXPECT_THAT(Reports(), ElementsAre(Says("Word list is null"), Says("Word list is null")));

  std::optional<bool> downloaded;
  words.StartBundleDownload(LangCode::English, {words, [&](bool success) { downloaded = success; }});
  EXPECT_EQ(downloaded, false);
  EXPECT_FALSE(words.IsDownloaded(LangCode::English));
}

TEST_F(BrokenWordListsTest, AFailureMarksItsOwnLanguageAndASuspectFileStillServes) {
  words.Load(LangCode::French);
  words.Load(LangCode::German);
  Settle();
  EXPECT_FALSE(words.IsDownloaded(LangCode::French));
  EXPECT_TRUE(words.IsDownloaded(LangCode::German));
  EXPECT_TRUE(words.checkForMatch("haus"));
  EXPECT_FALSE(words.checkForMatch("maus"));
  EXPECT_THAT(Reports(), ElementsAre(Says("below 300kb"), Says("CurLang: 5\nword tested: aachens")));
}

}  // namespace
}  // namespace tavomi
