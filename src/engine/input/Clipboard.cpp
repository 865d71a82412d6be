/*
 * Each call goes to its own callback if that is set, and otherwise to a string in the global
 * `Clipboard`. Reading and writing are decided separately, so with only `write` set, `Text` still
 * returns `kept`.
 */
#include "engine/input/Clipboard.h"

#include "engine/base/Global.h"

namespace tavomi {

std::string Clipboard::Text() {
  const Clipboard& clipboard = Global<Clipboard>();
  return clipboard.read ? clipboard.read() : clipboard.kept;
}

void Clipboard::SetText(const std::string& text) {
  Clipboard& clipboard = Global<Clipboard>();
  // Returns before `kept` is touched, so that still holds the older text when the callbacks are
  // gone.
  if (clipboard.write) return clipboard.write(text);
  clipboard.kept = text;
}

std::string Clipboard::Selection() {
  const Clipboard& clipboard = Global<Clipboard>();
  return clipboard.readSelection ? clipboard.readSelection() : clipboard.keptSelection;
}

void Clipboard::SetSelection(const std::string& text) {
  Clipboard& clipboard = Global<Clipboard>();
  if (clipboard.writeSelection) return clipboard.writeSelection(text);
  clipboard.keptSelection = text;
}

}  // namespace tavomi
