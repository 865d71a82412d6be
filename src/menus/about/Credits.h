#pragma once

#include <string_view>

namespace tavomi {

/// Whom the game thanks: the libraries, the typeface and the word lists that it is made with.
std::string_view CreditsText();

}  // namespace tavomi
