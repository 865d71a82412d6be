#pragma once

#include "server/base/Options.h"

namespace tavomi::server {

/// Serves HTTP and WebSockets on one port until SIGTERM or SIGINT. Prints "Listening on URL" on standard
/// output once it is ready. Throws when it cannot start.
void Serve(Options options);

}  // namespace tavomi::server
