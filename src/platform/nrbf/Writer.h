#pragma once

#include "platform/nrbf/Value.h"

namespace tavomi::nrbf {

/// The bytes of one stream with this root, laid out as a standard serialiser does it.
std::string Write(const Object& root);

}  // namespace tavomi::nrbf
