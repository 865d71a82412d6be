#pragma once

#include <functional>
#include <string_view>

namespace tavomi {

/// How a request to the database, the accounts or the game services ended.
enum class ServiceError {
  None,
  Unreachable,  ///< There is no connection, or it broke before the answer came.
  Purged,       ///< Given up by `Database::PurgeOutstandingWrites`.
  Denied,
  Invalid,
  OverLimit,
  TooManyAttempts,
  AddressInUse,
  WeakPassword,
  WrongCredentials,
  Failed,  ///< The server could not store or send something, and kept nothing of the request.
  /// The server could not find out whether it kept the request. `Connection` sends a request that is harmless
  /// to repeat again, so only the others end with it.
  UnknownOutcome,
};

/// A sentence for the log, never for the player.
std::string_view Describe(ServiceError error);

/// The error that the server calls `code`.
ServiceError ServiceErrorFromCode(std::string_view code);

/// Told how a request ended. May be empty.
using ServiceDone = std::function<void(ServiceError)>;

/// Given the result of a request, which is a default value after an error. May be empty.
template <class T>
using ServiceAnswer = std::function<void(ServiceError, const T&)>;

}  // namespace tavomi
