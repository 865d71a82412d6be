#pragma once

#include <functional>
#include <string>

namespace tavomi {

/// Signs the player in to the game services if need be, and answers with a fresh one-time code for the
/// backend; with the empty text when either step fails.
void GetAuthForBackend(const std::function<void(const std::string& code)>& done);

}  // namespace tavomi
