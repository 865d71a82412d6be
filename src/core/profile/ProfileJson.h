#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "core/profile/TavomiData.h"

namespace tavomi {

/// The profile under the save file's member names, for tools and tests.
nlohmann::json ToJson(const TavomiData& profile);

/// Sets the member that the save file calls `name`. Throws std::invalid_argument, and changes nothing,
/// when there is none or the value does not fit it.
void SetMember(TavomiData& profile, std::string_view name, const nlohmann::json& value);

}  // namespace tavomi
