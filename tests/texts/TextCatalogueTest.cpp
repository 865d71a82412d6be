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

// The tables hold the texts as each language sets them: numbers hold to their units, Russian one-letter words
// to the next word, French spaces to the marks they stand before; French writes its apostrophes straight
// throughout.
TEST(TextCatalogue, SetsTheTextsAsTheirLanguagesDo) {
  const auto key = [](std::string_view french) {
    return fmt::format(R"({{"Wait": {{ "en": "In 3 days", "es": "En 3 días", "ru": "Через 3 дня, а не в 4",
                         "pt": "Em 3 dias", "fr": "{}", "de": "In 3 Tagen", "it": "Fra 3 giorni" }}}})",
                       french);
  };
  TextCatalogue catalogue;
  catalogue.Add("store.json", key("Dans 3 jours, c'est « l'heure » : prêt ?"));
  EXPECT_THAT(catalogue.Problems(), IsEmpty());
  const auto text = [&](LangCode lang) { return nlohmann::json::parse(catalogue.TableOf(lang))["Wait"]; };
  EXPECT_EQ(text(LangCode::Russian), "Через 3\u00a0дня, а\u00a0не в\u00a04");
  EXPECT_EQ(text(LangCode::French), "Dans 3\u00a0jours, c'est «\u00a0l'heure\u00a0»\u00a0: prêt\u00a0?");
  EXPECT_EQ(text(LangCode::English), "In 3\u00a0days");

  TextCatalogue curly;
  curly.Add("store.json", key("Dans 3 jours, c\u2019est l'heure"));
  EXPECT_THAT(curly.Problems(), ElementsAre(HasSubstr("\"Wait\" writes the apostrophe")));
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
