#pragma once

#include "platform/nrbf/Value.h"

namespace tavomi::nrbf {

/// Reads the root value of one stream. The bytes may come from anyone: whatever is malformed, nested too
/// deeply, circular or out of proportion to the stream's size throws `Error`.
/// An object that is referred to twice is read twice. Primitives that no `Value` holds read as absent.
Value Read(std::string_view bytes);

}  // namespace tavomi::nrbf
