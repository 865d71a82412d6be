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

namespace {

/// Reads only the keys of a table of texts, which is several times faster than building the table.
class TableKeys final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TableKeys(std::set<std::string, std::less<>>& keys) : keys_(keys) {}

  /// Empty when the text was a table of texts.
  const std::string& Problem() const { return problem_; }

  bool null() override { return Value("null"); }
  bool boolean(bool /*value*/) override { return Value("boolean"); }
  bool number_integer(number_integer_t /*value*/) override { return Value("number"); }
  bool number_unsigned(number_unsigned_t /*value*/) override { return Value("number"); }
  bool number_float(number_float_t /*value*/, const string_t& /*text*/) override { return Value("number"); }
  bool string(string_t& /*value*/) override { return depth_ == 1 || Value("string"); }
  bool binary(binary_t& /*value*/) override { return Value("binary"); }
  bool start_object(std::size_t /*elements*/) override { return ++depth_ == 1 || Value("object"); }
  bool key(string_t& key) override {
    keys_.insert(key);
    return true;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t /*elements*/) override { return Value("array"); }
  bool end_array() override { return false; }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                   const nlohmann::json::exception& error) override {
    // Past the library's tag, as in "[json.exception.parse_error.101] ".
    const std::string_view what = error.what();
    const std::size_t tag = what.find("] ");
    problem_ = what.substr(tag == what.npos ? 0 : tag + 2);
    return false;
  }

 private:
  /// Only texts may stand in a table, and only a table at the top.
  bool Value(std::string_view kind) {
    problem_ = fmt::format("type must be {}, but is {}", depth_ == 0 ? "object" : "string", kind);
    return false;
  }

  std::set<std::string, std::less<>>& keys_;
  std::string problem_;
  int depth_ = 0;
};

}  // namespace

void RequireWholeTables(const std::filesystem::path& folder) {
  std::vector<std::pair<std::filesystem::path, std::set<std::string, std::less<>>>> tables;
  std::set<std::string, std::less<>> keys;
  for (const LanguageInfo& language : kLanguages) {
    const std::filesystem::path file = folder / language.textFile;
    std::string text;
    try {
      text = files::ReadText(file);
    } catch (const std::system_error& error) {
      Damaged(file, fmt::format("cannot be read ({})", error.code().message()));
    }
    auto& own = tables.emplace_back(file, std::set<std::string, std::less<>>{}).second;
    TableKeys reader(own);
    if (!nlohmann::json::sax_parse(text, &reader) || !reader.Problem().empty()) {
      Damaged(file, fmt::format("is not a table of texts ({})", reader.Problem()));
    }
    keys.insert(own.begin(), own.end());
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
