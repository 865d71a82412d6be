#include "core/text/LangManager.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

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

std::optional<Table> ReadTable(const std::filesystem::path& file) {
  try {
    return nlohmann::json::parse(files::ReadText(file)).get<Table>();
  } catch (const std::system_error&) {
    log::Error("Could not retrieve the file at {}", file.string());
  } catch (const nlohmann::json::exception& error) {
    log::Error("{} is not a table of texts: {}", file.string(), error.what());
  }
  return std::nullopt;
}

}  // namespace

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
