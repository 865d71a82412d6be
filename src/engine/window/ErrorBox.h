#pragma once

#include <string>

namespace tavomi {

/// Shows `text` in the desktop's plain error box, titled `title`, and waits until the player closes it: for a
/// program that cannot go on and may have been started where nobody reads its terminal. Returns at once
/// where no box can be seen: with no display, under SDL's "dummy" or "offscreen" video, as the tests and
/// the driver run, or when the desktop cannot show one.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace tavomi
