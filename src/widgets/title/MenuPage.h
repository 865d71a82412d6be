#pragma once

#include <functional>
#include <string>

#include "widgets/title/PhraseAnimationController.h"
#include "widgets/title/TitleTouch.h"
#include "widgets/title/persistentTitle.h"

namespace tavomi {

/// How much of a page's top the title and the banner take.
inline constexpr float kPageHeaderHeight = 300;

/// The slowly shimmering rays behind a menu scene, fanning out from that height of the canvas.
void AddRays(float y);

/// Makes a scene one of the pages under the main menu: rays, the kept title, a banner that names it, and
/// the way back by title and by back key, for which `onReturn` is asked as long as `owner` lives.
/// The title itself then loads the main menu.
PhraseAnimationController& AddMenuPage(Object& canvas, std::string name, Paint paint, const Tracked& owner,
                                       std::function<PageExit(bool androidBack)> onReturn);

}  // namespace tavomi
