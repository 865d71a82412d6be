#pragma once

#include <filesystem>
#include <string>

namespace tavomi {

/// Shows `text` in a box titled `title`, its first line in bold, and waits until the player closes it: for a
/// program that cannot go on and may have been started where nobody reads its terminal. The box is a window
/// of its own, drawn in the game's type from `assetsDir` (or the system's copy of it), so it shows wherever
/// the game's window could; where even that fails, the desktop's plain box stands in. Returns at once where
/// no box can be seen: with no display, or under SDL's "dummy" or "offscreen" video, as the tests and the
/// driver run.
void ShowErrorBox(const std::string& title, const std::string& text, const std::filesystem::path& assetsDir);

}  // namespace tavomi
