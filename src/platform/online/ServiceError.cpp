#include "platform/online/ServiceError.h"

#include <algorithm>
#include <array>

namespace tavomi {
namespace {

struct Entry {
  ServiceError error;
  std::string_view code;
  std::string_view description;
};

constexpr std::array kErrors{
    Entry{ServiceError::None, "none", "no error"},
    Entry{ServiceError::Unreachable, "unreachable", "the server cannot be reached"},
    Entry{ServiceError::Purged, "purged", "the write was given up before it was confirmed"},
    Entry{ServiceError::Denied, "denied", "permission denied"},
    Entry{ServiceError::Invalid, "invalid", "the request is not valid"},
    Entry{ServiceError::OverLimit, "over-limit", "the request exceeds a limit"},
    Entry{ServiceError::TooManyAttempts, "too-many-attempts", "too many attempts"},
    Entry{ServiceError::AddressInUse, "address-in-use", "the e-mail address is already in use"},
    Entry{ServiceError::WeakPassword, "weak-password", "the password is too short"},
    Entry{ServiceError::WrongCredentials, "wrong-credentials", "the credentials are wrong"},
    Entry{ServiceError::Failed, "failed", "the server failed"},
    Entry{ServiceError::UnknownOutcome, "unknown-outcome",
          "the server does not know whether it kept the request"},
};

}  // namespace

std::string_view Describe(ServiceError error) {
  return std::ranges::find(kErrors, error, &Entry::error)->description;
}

ServiceError ServiceErrorFromCode(std::string_view code) {
  const auto entry = std::ranges::find(kErrors, code, &Entry::code);
  return entry == kErrors.end() ? ServiceError::Failed : entry->error;
}

}  // namespace tavomi
