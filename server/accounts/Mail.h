#pragma once

#include <string>
#include <string_view>

#include "server/base/Options.h"

namespace tavomi::server {

struct Mail {
  std::string to;
  std::string subject;
  /// UTF-8, with "\n" between its lines.
  std::string body;
};

/// Whether `address` looks like one, and is safe in a header and in an SMTP command.
bool IsMailAddress(std::string_view address);

/// Hands the mail to the SMTP server or, without one, puts it in the outbox folder. Blocks.
bool Deliver(const Mail& mail, const Options& options);

}  // namespace tavomi::server
