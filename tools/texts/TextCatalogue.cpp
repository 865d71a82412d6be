#include "TextCatalogue.h"

#include "core/text/Typesetting.h"

#include <fmt/core.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

namespace tavomi {
namespace {

using Json = nlohmann::json;
constexpr std::size_t kNowhere = std::string_view::npos;

/// What stands before a key in the game's source.
constexpr std::array<std::string_view, 3> kKeyMarkers{"GetText(", "MenuLanghandler>(", "TextKey("};

std::set<std::string_view> PlaceholdersIn(std::string_view text) {
  std::set<std::string_view> found;
  for (std::size_t at = text.find('{'); at != kNowhere; at = text.find('{', at + 1)) {
    const std::string_view rest = text.substr(at);
    const std::size_t close = rest.find('}');
    found.insert(close == kNowhere ? rest : rest.substr(0, close + 1));
  }
  return found;
}

/// The literals that the first argument can be as a whole: both of `won ? "A" : "B"`, none of `"Tip" + n`.
std::vector<std::string> KeysOfFirstArgument(std::string_view arguments) {
  std::vector<std::string> keys;
  char before = '(';
  for (int depth = 0; !arguments.empty(); arguments.remove_prefix(1)) {
    const char c = arguments.front();
    if (c == '"') {
      const std::size_t close = arguments.find('"', 1);
      const std::size_t next = close == kNowhere ? close : arguments.find_first_not_of(" \n", close + 1);
      if (next == kNowhere) break;
      const bool whole = std::string_view("(?:").find(before) != kNowhere && arguments[next] != '+';
      if (depth == 0 && whole) keys.emplace_back(arguments.substr(1, close - 1));
      arguments.remove_prefix(close);
    }
    if (c == '(' || c == '{') ++depth;
    if (c == ')' || c == '}') --depth;
    if (depth < 0 || (depth == 0 && c == ',')) break;
    if (!std::isspace(static_cast<unsigned char>(c))) before = c;
  }
  return keys;
}

}  // namespace

void TextCatalogue::Add(const std::string& fileName, std::string_view json) {
  // The parser would silently keep the last of two equal names.
  std::set<std::string> keys;
  const auto watchKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
    if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(parsed.get<std::string>()).second) {
      Complain(fileName, parsed.get<std::string>(), "is given twice");
    }
    return true;
  };
  try {
    using File = std::map<std::string, std::map<std::string, std::string>>;
    for (auto& [key, byLanguage] : Json::parse(json, watchKeys).get<File>()) {
      AddEntry(fileName, key, std::move(byLanguage));
    }
  } catch (const Json::exception& error) {
    problems_.push_back(fmt::format("{}: {}", fileName, error.what()));
  }
}

void TextCatalogue::AddEntry(const std::string& fileName, const std::string& key,
                             std::map<std::string, std::string> byLanguage) {
  const auto [place, isNew] = entries_.try_emplace(key, Entry{fileName, {}});
  auto& [firstFile, texts] = place->second;
  if (!isNew) return Complain(fileName, key, "is already given in " + firstFile);

  for (const LanguageInfo& language : kLanguages) {
    std::string& text = texts[LanguageIndex(language.code)];
    if (auto given = byLanguage.extract(std::string(language.iso))) text = std::move(given.mapped());
    if (text.empty()) {
      Complain(fileName, key, fmt::format("has no text in \"{}\"", language.iso));
    } else if (PlaceholdersIn(text) != PlaceholdersIn(texts.front())) {
      Complain(fileName, key, fmt::format("has other placeholders in \"{}\" than in English", language.iso));
    } else if (language.code == LangCode::French && text.find("\u2019") != kNowhere) {
      // As the game's own French texts do, built into the code.
      Complain(fileName, key, "writes the apostrophe \u2019 in \"fr\", where French writes '");
    }
    text = Typeset(text, language.code);
  }
  for (const auto& [iso, text] : byLanguage) {
    Complain(fileName, key, fmt::format("has the unknown language \"{}\"", iso));
  }
}

void TextCatalogue::CheckKeysIn(const std::string& fileName, const std::string& source) {
  for (const std::string_view marker : kKeyMarkers) {
    for (std::size_t at = source.find(marker); at != kNowhere; at = source.find(marker, at + 1)) {
      for (const std::string& key :
           KeysOfFirstArgument(std::string_view(source).substr(at + marker.size()))) {
        if (!entries_.contains(key)) Complain(fileName, key, "is asked for, but no file of texts has it");
      }
    }
  }
}

std::string TextCatalogue::TableOf(LangCode lang) const {
  Json table = Json::object();
  for (const auto& [key, entry] : entries_) table[key] = entry.texts[LanguageIndex(lang)];
  return table.dump(1) + '\n';
}

void TextCatalogue::Complain(std::string_view fileName, std::string_view key, std::string_view problem) {
  problems_.push_back(fmt::format("{}: \"{}\" {}", fileName, key, problem));
}

}  // namespace tavomi
