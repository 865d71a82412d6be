#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "core/Language.h"

namespace tavomi {

/// The texts of the current language, by key. They are written in assets/texts; see docs/texts.md.
namespace LangManager {

/// Throws std::runtime_error with a message for the player, naming the file, when a language's table in the
/// assets folder is not a JSON object of texts or lacks a key that another has. A text that the table of the
/// moment lacks shows as its key, so a damaged table is refused at the start, as a missing one is.
void RequireWholeTables(const std::filesystem::path& folder);

/// Reads that language's table before it returns, so nobody has to wait for texts. A failure is logged and
/// leaves no table.
void SetLanguage(LangCode lang);
/// The language last asked for.
LangCode Lang();

/// The text of `key`, or the key itself when there is none.
std::string GetText(std::string_view key);
std::string GetFilledText(std::string_view key, fmt::format_args values);

/// The text of `key` with the values in place of {0}, {1}…
template <class... Values>
std::string GetText(std::string_view key, const Values&... values) {
  return GetFilledText(key, fmt::make_format_args(values...));
}

/// For keys that may rightly be absent, as asking does not count as a miss.
bool HasText(std::string_view key);
/// The keys asked for since the start that the table of the time lacked.
const std::set<std::string>& MissingKeys();

}  // namespace LangManager

using LangManager::GetText;

/// Marks a key that reaches `GetText` by way of a table or a parameter, so that the checks find it.
constexpr std::string_view TextKey(std::string_view key) { return key; }

}  // namespace tavomi
