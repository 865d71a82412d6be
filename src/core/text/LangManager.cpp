#include "core/text/LangManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "platform/Platform.h"
#include "platform/base/Files.h"

namespace tavomi::LangManager {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct Texts {
  LangCode lang = LangCode::English;
  std::optional<Table> StringsDict;
  std::set<std::string> missingKeys;
};

/// Throws std::system_error when the file cannot be read, and nlohmann::json::exception when it is no table.
Table ParseTable(const std::filesystem::path& file) {
  return nlohmann::json::parse(files::ReadText(file)).get<Table>();
}

std::optional<Table> ReadTable(const std::filesystem::path& file) {
  try {
    return ParseTable(file);
  } catch (const std::system_error&) {
    log::Error("Could not retrieve the file at {}", file.string());
  } catch (const nlohmann::json::exception& error) {
    log::Error("{} is not a table of texts: {}", file.string(), error.what());
  }
  return std::nullopt;
}

[[noreturn]] void Damaged(const std::filesystem::path& file, std::string_view why) {
  throw std::runtime_error(
      fmt::format("The game's assets are damaged: {} {}. Install the game again.", file.string(), why));
}

}  // namespace

void RequireWholeTables(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::path, Table>> tables;
  std::set<std::string, std::less<>> keys;
  for (const LanguageInfo& language : kLanguages) {
    const std::filesystem::path file = folder / language.textFile;
    try {
      Table& table = tables.emplace_back(file, ParseTable(file)).second;
      for (const auto& [key, text] : table) keys.insert(key);
    } catch (const std::system_error& error) {
      Damaged(file, fmt::format("cannot be read ({})", error.code().message()));
    } catch (const nlohmann::json::exception& error) {
      // Past the library's tag, as in "[json.exception.parse_error.101] ".
      const std::string_view what = error.what();
      const std::size_t tag = what.find("] ");
      Damaged(file, fmt::format("is not a table of texts ({})", what.substr(tag == what.npos ? 0 : tag + 2)));
    }
  }
  for (const auto& [file, table] : tables) {
    if (table.size() == keys.size()) continue;
    const auto missing =
        std::ranges::find_if(keys, [&texts = table](const std::string& key) { return !texts.contains(key); });
    Damaged(file, fmt::format("lacks {} of the texts that the other languages have, such as \"{}\"",
                              keys.size() - table.size(), *missing));
  }
}

void SetLanguage(LangCode lang) {
  Texts& texts = Global<Texts>();
  texts.lang = lang;
  texts.StringsDict = ReadTable(Platform::Get().assetsDir / (IsLanguage(lang) ? InfoOf(lang).textFile : ""));
}

LangCode Lang() { return Global<Texts>().lang; }

std::string GetText(std::string_view key) {
  Texts& texts = Global<Texts>();
  if (texts.StringsDict) {
    if (const auto found = texts.StringsDict->find(key); found != texts.StringsDict->end())
      return found->second;
    if (texts.missingKeys.emplace(key).second) log::Warning("There is no text for the key \"{}\"", key);
  }
  return std::string(key);
}

std::string GetFilledText(std::string_view key, fmt::format_args values) {
  std::string text = GetText(key);
  try {
    return fmt::vformat(text, values);
  } catch (const fmt::format_error& error) {
    log::Error("The text \"{}\" does not fit its values: {}", key, error.what());
    return text;
  }
}

bool HasText(std::string_view key) {
  const std::optional<Table>& table = Global<Texts>().StringsDict;
  return table && table->contains(key);
}

const std::set<std::string>& MissingKeys() { return Global<Texts>().missingKeys; }

}  // namespace tavomi::LangManager
