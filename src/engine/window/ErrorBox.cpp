#include "engine/window/ErrorBox.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

namespace tavomi {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Video that is meant to show nothing. SDL would still try the desktop's box, and wait for a player.
bool Unseen(std::string_view drivers) {
  return drivers.find("dummy") != std::string_view::npos ||
         drivers.find("offscreen") != std::string_view::npos;
}

bool CanBeSeen() {
  if (const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER); drivers && Unseen(drivers)) return false;
  if (const char* current = SDL_GetCurrentVideoDriver(); current && Unseen(current)) return false;
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

/// SDL's box keeps each line whole, however wide: this breaks them between words, as a page would.
std::string Wrapped(std::string_view text) {
  constexpr int kWidth = 72;
  std::string lines;
  int width = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
    const std::string_view word = text.substr(0, end);
    const int letters =
        static_cast<int>(std::ranges::count_if(word, [](char byte) { return (byte & 0xC0) != 0x80; }));
    if (width > 0 && width + 1 + letters > kWidth) {
      lines += '\n';
      width = 0;
    } else if (width > 0) {
      lines += ' ';
      ++width;
    }
    lines += word;
    width += letters;
    if (end < text.size() && text[end] == '\n') {
      lines += '\n';
      width = 0;
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
  if (!CanBeSeen()) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) != 0)
    log::Warning("Could not show the error box: {}", SDL_GetError());
}

}  // namespace tavomi
