#include "core/text/LangManager.h"

#include <gmock/gmock.h>

#include "core/text/MenuLanghandler.h"
#include "engine/Engine.h"
#include "engine/text/Label.h"
#include "platform/base/Files.h"
#include "support/TestPlatform.h"

namespace tavomi {
namespace {

struct LangManagerTest : testing::Test, test::FakeMachine {
  LangManagerTest() {
    files::WriteAtomically(assets.Path() / "GermanLang.txt", R"({"Won": "{1} gewinnt {0}"})");
    files::WriteAtomically(assets.Path() / "FrenchLang.txt", R"({"Won": )");
    files::WriteAtomically(assets.Path() / "ItalianLang.txt", R"({"Won": 3})");
    PlatformOptions options = Options();
    options.assetsDir = assets.Path();
    platform.emplace(options, engine.Queue());
  }

  test::TempDir assets;
  Engine engine;
  std::optional<Platform> platform;
};

TEST_F(LangManagerTest, FillsTextsAndRemembersMisses) {
  EXPECT_EQ(GetText("Early"), "Early");
  LangManager::SetLanguage(LangCode::German);
  EXPECT_EQ(GetText("Won", 40, "{Ana}"), "{Ana} gewinnt 40");
  EXPECT_EQ(GetText("Won", 40), "{1} gewinnt {0}");
  EXPECT_EQ(GetText("Lost"), "Lost");
  EXPECT_FALSE(LangManager::HasText("Optional"));
  EXPECT_THAT(LangManager::MissingKeys(), testing::ElementsAre("Lost"));
}

TEST_F(LangManagerTest, ALabelTranslatesItselfOrKeepsItsText) {
  LangManager::SetLanguage(LangCode::German);
  for (const auto& [key, shown] : {std::pair{"Won", "{1} gewinnt {0}"}, {"Lost", "own"}, {"", "own"}}) {
    Object& object = Object::Create("Label");
    const Label& label = object.Add<Label>("own");
    object.Add<MenuLanghandler>(key);
    engine.Frame();
    EXPECT_EQ(label.text, shown);
  }
}

TEST_F(LangManagerTest, AFailedLoadLeavesNoTable) {
  for (LangCode lang : {LangCode::French, LangCode::Italian, LangCode::Spanish, LangCode::Unset}) {
    LangManager::SetLanguage(LangCode::German);
    LangManager::SetLanguage(lang);
    EXPECT_EQ(GetText("Won"), "Won");
  }
}

}  // namespace
}  // namespace tavomi
