#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace tavomi {

/// The system's clipboard, for text, and the primary selection: what was last selected, which a middle click
/// pastes. The window puts both on the desktop's; without one, as in the driver and the tests, they are kept
/// in memory.
struct Clipboard {
  static std::string Text();
  static void SetText(const std::string& text);
  static std::string Selection();
  static void SetSelection(const std::string& text);

  /// The desktop's, while they are set.
  Callback<std::string()> read, readSelection;
  Callback<void(const std::string&)> write, writeSelection;
  std::string kept, keptSelection;
};

}  // namespace tavomi
