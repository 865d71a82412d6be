/*
 * Returns the text that the macro `TAVOMI_VERSION` holds at compile time.
 */
#include "engine/base/Version.h"

namespace tavomi {

std::string_view Version() { return TAVOMI_VERSION; }

}  // namespace tavomi
