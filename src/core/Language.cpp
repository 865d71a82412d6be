/*
 * Cuts a locale at its first separator and looks for an exact, case-sensitive match in kLanguages.
 */
#include "core/Language.h"

namespace tavomi {

LangCode LanguageOfLocale(std::string_view locale) {
  const std::string_view iso = locale.substr(0, locale.find_first_of("_-.@"));
  for (const LanguageInfo& language : kLanguages) {
    if (language.iso == iso) return language.code;
  }
  return LangCode::English;
}

}  // namespace tavomi
