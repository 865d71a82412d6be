#pragma once

#include <string>
#include <string_view>

#include "core/profile/TavomiData.h"

namespace tavomi {

/// The bytes of the save file and of the cloud copy.
std::string WriteProfile(const TavomiData& profile);

/// The profile in such bytes, within its limits. What they leave out is taken from `defaults`.
/// Throws nrbf::Error for anything but a whole profile.
TavomiData ReadProfile(std::string_view bytes, TavomiData defaults = {});

}  // namespace tavomi
