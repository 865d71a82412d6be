#pragma once

#include <filesystem>

namespace tavomi::drive {

/// Gives a data folder the preferences and the profile of a player who is past the age gate, the consent
/// form, the sign-in offer and every tutorial. Whichever of the two it already holds is left alone.
void MakeVeteran(const std::filesystem::path& dataDir);

}  // namespace tavomi::drive
