#pragma once

#include <string>
#include <string_view>

/// The player's preferences: settings, flags and time stamps that are no part of the saved profile.
/// A key holds an integer or a text, and reading it as the other gives the fallback.
namespace tavomi::Prefs {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);

/// Writes to disk now. Without it, changes are written at the start of the next frame.
void Save();

}  // namespace tavomi::Prefs
