#pragma once

#include <optional>

namespace tavomi {

/// The form of the local consent service. With an earlier answer it is the privacy options, which the back
/// key closes unchanged.
void ShowConsentForm(std::optional<bool> accepted);

}  // namespace tavomi
