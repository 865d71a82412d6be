#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "TextCatalogue.h"

namespace tavomi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The key "Coins" in six languages, and whatever `german` adds.
std::string Coins(std::string_view german = R"("de": "{1}: {0} Münzen",)") {
  return fmt::format(
      R"("Coins": {{ {0} "en": "{1}", "es": "{1}", "ru": "{1}", "pt": "{1}", "fr": "{1}", "it": "{1}" }})",
      german, "{0} for {1}");
}

TEST(TextCatalogue, GivesEachLanguageItsOwnTable) {
  TextCatalogue catalogue;
  catalogue.Add("store.json", "{" + Coins() + "}");
  EXPECT_THAT(catalogue.Problems(), IsEmpty());
  EXPECT_EQ(nlohmann::json::parse(catalogue.TableOf(LangCode::German))["Coins"], "{1}: {0} Münzen");
  EXPECT_EQ(nlohmann::json::parse(catalogue.TableOf(LangCode::Italian))["Coins"], "{0} for {1}");
}

TEST(TextCatalogue, RefusesFaultyFiles) {
  const std::pair<std::string, std::string> cases[] = {
      {Coins(""), "no text in \"de\""},
      {Coins(R"("de": "",)"), "no text in \"de\""},
      {Coins(R"("de": "{0} Münzen",)"), "other placeholders in \"de\""},
      {Coins(R"("de": "{0} {1",)"), "other placeholders in \"de\""},
      {Coins(R"("de": "{0}{1}", "nl": "x",)"), "unknown language \"nl\""},
      {Coins() + "," + Coins(), "given twice"},
      {Coins() + ",", "parse error"},
      {R"("Coins": "coins")", "must be object"},
  };
  for (const auto& [members, problem] : cases) {
    TextCatalogue catalogue;
    catalogue.Add("store.json", "{" + members + "}");
    EXPECT_THAT(catalogue.Problems(), ElementsAre(HasSubstr(problem))) << members;
  }
}

TEST(TextCatalogue, RefusesAKeyThatTwoFilesGive) {
  TextCatalogue catalogue;
  for (const char* file : {"menu.json", "store.json"}) catalogue.Add(file, "{" + Coins() + "}");
  EXPECT_THAT(catalogue.Problems(), ElementsAre("store.json: \"Coins\" is already given in menu.json"));
}

TEST(TextCatalogue, FindsTheKeysThatCodeAsksForInVain) {
  TextCatalogue catalogue;
  catalogue.Add("store.json", "{" + Coins() + "}");
  catalogue.CheckKeysIn("Store.cpp", R"(
      Show(GetText("Coins", 3, "a value"), "a name");
      GetText("Tip" + number); GetText(name + "Desc"); GetText(fmt::format("Tip{}", n));
      GetText(IsWon(a, b) ? "Won"
                          : "Lost");
      title.Add<MenuLanghandler>("Title");
      constexpr Row kRow{TextKey("Row"), "icon"};)");
  EXPECT_THAT(catalogue.Problems(), ElementsAre(HasSubstr("\"Won\""), HasSubstr("\"Lost\""),
                                                HasSubstr("\"Title\""), HasSubstr("\"Row\"")));
}

}  // namespace
}  // namespace tavomi
