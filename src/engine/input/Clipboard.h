#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace tavomi {

/// The system's clipboard, for text. The window puts it on the desktop's; without one, as in the driver and
/// the tests, it is kept in memory.
struct Clipboard {
  static std::string Text();
  static void SetText(const std::string& text);

  /// The desktop's, while they are set.
  Callback<std::string()> read;
  Callback<void(const std::string&)> write;
  std::string kept;
};

}  // namespace tavomi
