#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace tavomi {

/// The language numbers, as stored in preferences and in the save file.
enum class LangCode : int { Unset = -1, English, Spanish, Russian, Portuguese, French, German, Italian };

/// What differs from one language to the next, outside its texts and letters.
struct LanguageInfo {
  LangCode code;
  std::string_view iso;   ///< Two letters, as at the start of a locale's name.
  std::string_view name;  ///< In English and lower case.
  std::string_view dictionaryFile;
  std::string_view commonWordsFile;
  std::string_view textFile;
  int capacity;               ///< The number of words that the dictionary is sized for.
  std::string_view testWord;  ///< A word that a sound dictionary must accept.
  int longestWord;            ///< No word of the dictionary has more letters; its build fails otherwise.
};

inline constexpr std::size_t kLanguageCount = 7;

/// In the order of LangCode.
inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {LangCode::English, "en", "english", "WordsEn.bin", "EnCommon.txt", "EnglishLang.txt", 275000, "abandon",
     45},
    {LangCode::Spanish, "es", "spanish", "WordsEs.bin", "EsCommon.txt", "SpanishLang.txt", 1557000, "aceitan",
     23},
    {LangCode::Russian, "ru", "russian", "WordsRu.bin", "RuCommon.txt", "RussianLang.txt", 2626000, "тарт",
     28},
    {LangCode::Portuguese, "pt", "portuguese", "WordsBr.bin", "BrCommon.txt", "PortugueseLang.txt", 277000,
     "fanar", 36},
    {LangCode::French, "fr", "french", "WordsFr.bin", "FrCommon.txt", "FrenchLang.txt", 667000, "abacas", 26},
    {LangCode::German, "de", "german", "WordsDe.bin", "DeCommon.txt", "GermanLang.txt", 2465000, "aachens",
     38},
    {LangCode::Italian, "it", "italian", "WordsIt.bin", "ItCommon.txt", "ItalianLang.txt", 3002000, "abaco",
     48},
}};

/// The letters of the longest word in any language, and so the most tiles that one word can hold.
inline constexpr int kLongestWord = std::ranges::max(kLanguages, {}, &LanguageInfo::longestWord).longestWord;

constexpr bool IsLanguage(LangCode lang) { return lang >= LangCode::English && lang <= LangCode::Italian; }

/// The language with this number; Unset for a number that is none.
constexpr LangCode ToLangCode(int number) {
  return IsLanguage(LangCode{number}) ? LangCode{number} : LangCode::Unset;
}

/// The place of a language in tables like kLanguages. Anything that is no language counts as English.
constexpr std::size_t LanguageIndex(LangCode lang) {
  return IsLanguage(lang) ? static_cast<std::size_t>(lang) : 0;
}

constexpr const LanguageInfo& InfoOf(LangCode lang) { return kLanguages[LanguageIndex(lang)]; }

/// The game's language for a locale such as "pt_BR.UTF-8" or "pt"; English for one that it lacks.
LangCode LanguageOfLocale(std::string_view locale);

}  // namespace tavomi
