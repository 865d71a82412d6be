/*
 * Passes each call on to the PrefStore of the current Platform, so all of them throw
 * std::logic_error while there is none.
 */
#include "platform/Prefs.h"

#include "platform/Platform.h"

namespace tavomi::Prefs {
namespace {

PrefStore& Store() { return Platform::Get().prefs; }

}  // namespace

int GetInt(std::string_view key, int fallback) {
  // get_if gives null both for a null pointer, when the key is absent, and for a value of the
  // other type, so one test covers both.
  const int* value = std::get_if<int>(Store().Find(key));
  return value ? *value : fallback;
}

void SetInt(std::string_view key, int value) { Store().Set(key, value); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = std::get_if<std::string>(Store().Find(key));
  return value ? *value : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool HasKey(std::string_view key) { return Store().Find(key) != nullptr; }

void DeleteKey(std::string_view key) { Store().Delete(key); }

void Save() { Store().Save(); }

}  // namespace tavomi::Prefs
