#pragma once

#include <functional>
#include <string>

namespace tavomi {

/// Signs the player in to the game services if need be, and answers with a fresh one-time code for the
/// backend; with the empty text when either step fails.
void GetAuthForBackend(std::function<void(const std::string& code)> done);

/// Signs in as the player that this device remembers, without asking. Nothing happens without game
/// services, when somebody is signed in or while another sign-in runs.
void TrySilentSignIn();
/// The same, but may ask the player. `done` hears the outcome; at once false without game services, and
/// never when somebody is signed in or another sign-in runs.
void SocialSignIn(std::function<void(bool signedIn)> done = {});

}  // namespace tavomi
