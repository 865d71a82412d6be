#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "platform/online/ServiceError.h"

namespace tavomi {

/// The entries of `Account::providers`.
inline constexpr const char* kPasswordProvider = "password";
inline constexpr const char* kGameServicesProvider = "game-services";

struct Account {
  std::string id;
  std::string email;  ///< Empty for a game-services account.
  std::string displayName;
  bool emailVerified = false;
  std::vector<std::string> providers;
};

/// The account under which the database is used. Requests fail with `ServiceError::Unreachable` rather
/// than wait for a connection. Answers come on the main thread, never inside the call.
class Accounts {
 public:
  virtual ~Accounts() = default;

  /// Who is signed in. A session outlasts the program, so this is known from the start, even offline.
  virtual const std::optional<Account>& Current() const = 0;
  /// Somebody signed in (told before the request's own answer) or out, or the server ended the session.
  Signal<> StateChanged;

  /// Creates an account and signs in to it. Passwords have at least six characters.
  virtual void SignUp(const std::string& email, const std::string& password, ServiceDone done) = 0;
  virtual void SignIn(const std::string& email, const std::string& password, ServiceDone done) = 0;
  /// Signs in to the account of the player whose `GameServices::RequestAuthCode` gave `code`.
  virtual void SignInWithAuthCode(const std::string& code, ServiceDone done) = 0;
  /// Empties `Current` at once; `StateChanged` follows later.
  virtual void SignOut() = 0;

  /// Refreshes `Current`, to learn whether the address has been verified.
  virtual void Reload(ServiceDone done) = 0;
  virtual void SetDisplayName(const std::string& name, ServiceDone done) = 0;
  /// The mails, and the pages that their links open, are in `language` (two letters, as at the start of a
  /// locale's name) where the server has it, and otherwise in English.
  virtual void SendVerificationMail(const std::string& language, ServiceDone done) = 0;
  virtual void SendPasswordResetMail(const std::string& email, const std::string& language,
                                     ServiceDone done) = 0;
};

}  // namespace tavomi
