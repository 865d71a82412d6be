#include "core/text/Typesetting.h"

#include <gtest/gtest.h>

namespace tavomi {
namespace {

/// "_" stands for a no-break space, which the texts below would otherwise hide.
std::string Shown(std::string text) {
  for (std::size_t at = text.find("\u00a0"); at != std::string::npos; at = text.find("\u00a0"))
    text.replace(at, 2, "_");
  return text;
}

TEST(Typesetting, HoldsWhatTheLanguageKeepsTogether) {
  struct Case {
    LangCode lang;
    std::string_view text, set;
  };
  const Case cases[] = {
      // In Russian a word of one letter holds to the next, after a comma or a capital too, and so does a run
      // of
      // them.
      {LangCode::Russian, "Добро пожаловать в Tavomi!", "Добро пожаловать в_Tavomi!"},
      {LangCode::Russian, "Все увидят в рейтинге", "Все увидят в_рейтинге"},
      {LangCode::Russian, "советы, а вы", "советы, а_вы"},
      {LangCode::Russian, "В игре и в жизни", "В_игре и_в_жизни"},
      {LangCode::Russian, "Я рядом с {0}", "Я_рядом с_{0}"},
      {LangCode::Russian, "<color=#fff>к</color> цели, а\nдальше", "<color=#fff>к</color> цели, а\nдальше"},
      // Words that end in one letter, or letters that are no word, stay as they were.
      {LangCode::Russian, "да и нет, SD-к карте, т.е. всё", "да и_нет, SD-к карте, т.е. всё"},
      {LangCode::Russian, "кто я", "кто я"},
      {LangCode::Russian, "а  двойной", "а  двойной"},
      // Other languages keep their short words free.
      {LangCode::Portuguese, "a casa e o jogo", "a casa e o jogo"},
      {LangCode::Spanish, "y a ti", "y a ti"},
      // French holds the space before its tall marks and inside « », wherever the text put one.
      {LangCode::French, "Prêt ? Go ! Voici : a ; b", "Prêt_? Go_! Voici_: a_; b"},
      {LangCode::French, "Dis « bonjour » !", "Dis «_bonjour_»_!"},
      {LangCode::French, "Prêt?\n: <color=#fff>ok</color>", "Prêt?\n: <color=#fff>ok</color>"},
      {LangCode::German, "Bereit ? Los !", "Bereit ? Los !"},
      // In every language a number holds to its unit or "%".
      {LangCode::French, "Tiens bon en 90 secondes ?", "Tiens bon en 90_secondes_?"},
      {LangCode::French, "50 % de pièces", "50_% de pièces"},
      {LangCode::German, "nach 3 Fehlern, 10 Äpfel", "nach 3_Fehlern, 10_Äpfel"},
      {LangCode::Russian, "за 5 минут", "за 5_минут"},
      {LangCode::English, "1 2 3, 4.5 {0} 6\nlines", "1 2 3, 4.5 {0} 6\nlines"},
      {LangCode::English, "level 3 of 7", "level 3_of 7"},
  };
  for (const auto& [lang, text, set] : cases) {
    const std::string once = Typeset(text, lang);
    EXPECT_EQ(Shown(once), set) << text;
    EXPECT_EQ(Typeset(once, lang), once) << text;
  }
}

}  // namespace
}  // namespace tavomi
