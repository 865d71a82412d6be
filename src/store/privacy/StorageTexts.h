#pragma once

#include <string>
#include <string_view>

#include "core/Language.h"

namespace tavomi {

/// What the storage-permission panel says. It is not in the text tables, as it may be needed in the device's
/// language while the game's is another.
struct StorageTexts {
  std::string_view heading, button;
  std::string description;
  /// The longer descriptions are set a little smaller.
  float descriptionSize;
};

/// English for a language that has none.
StorageTexts StorageTextsIn(LangCode lang, std::string_view privacyPage);

}  // namespace tavomi
