#pragma once

#include <functional>

namespace tavomi {

/// The game services' own screens, which the game draws: the sign-in dialog, with a name to take or a
/// secret code to sign in with, and the list of achievements.
void ShowServicesSignIn(std::function<void()> closed);
void ShowAchievementsList();

/// Gives the game services these screens, for the rest of the process.
void ConnectGameServicesScreens();

}  // namespace tavomi
