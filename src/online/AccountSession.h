#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/time/Actor.h"
#include "platform/online/Accounts.h"

namespace tavomi {

class BackendManager;

/// How an account signs in.
enum class LoginProviderCode : char { GameServices = 'g', Backend = 'b' };

/// The signed-in account, and everything that the account panel can do with it.
class AccountSession : public Actor {
 public:
  using Answer = Callback<void(bool)>;
  static constexpr const char* kDefaultName = "A. Human";

  explicit AccountSession(BackendManager& backend) : backend_(backend) {}
  void Start();

  // These three answer true once the account has its user number.
  /// With an address that has an account already, it goes on as a login.
  void SignUp(const std::string& email, const std::string& password, const std::string& name, Answer answer);
  void Login(const std::string& email, const std::string& password, Answer answer);
  /// Only the game services can sign in without an address and a password.
  void LoginWithProvider(LoginProviderCode provider, Answer answer);
  /// Takes a second. Answers whether somebody is signed in, so false; but true at once when nobody was.
  void LogOut(Answer answer = {});

  /// Also answers with a text for the player.
  void SendVerificationMail(Callback<void(bool, const std::string&)> answer = {});
  /// The server refused the last verification mail of this account, or could not send it.
  bool VerificationMailFailed() const { return mailFailed_; }
  /// After each answer about a verification mail, whoever asked for it.
  Signal<> MailAnswered;
  /// Only while signed out.
  void SendPasswordResetMail(const std::string& email, Answer answer);
  /// A name has at least three characters. With an answer to give, it also renames the profile record.
  void SetNewBackendAuthDisplayName(const std::string& name, Answer answer = {});
  /// An account's address cannot be changed.
  static void SetNewBackendUserMail(const std::string& /*email*/, const Answer& answer) { answer(false); }

  bool SignedIn() const { return !userId_.empty(); }
  /// Empty while signed out.
  const std::string& GetCurrentUserId() const { return userId_; }
  /// Null while signed out.
  const Account* User() const;
  /// "-" while signed out.
  std::string GetCurrentUserMail() const;
  LoginProviderCode GetCurrentUserProvider() const;

  /// The address is verified, or needs no verifying yet.
  bool IsUserConfirmed() const;
  /// The same; when it is not, the account is also read anew, and `reloaded` is told whether that worked.
  bool IsUserConfirmed(Answer reloaded);

  /// `callback`, but silent once this account has signed out.
  template <class F>
  auto WhileSignedIn(F callback) const {
    return Guarded(session_, std::move(callback));
  }
  /// Signs out without a word to friends, for an account that turned out to be unusable.
  static void SignOutNow();

  /// As the player typed it.
  std::string myDisplayname;
  /// The answer of the running sign-in or logout.
  Answer MenuLoginCallback;

 private:
  void AuthStateChanged(bool atStart);
  void SetUserListenersAndGetData(bool atStart);
  void ForgetUser();
  void OnSignInAnswered(ServiceError error);
  std::string GetCurrentUserNameFromProvider() const;

  BackendManager& backend_;
  std::string userId_;
  Tracked session_;
  /// The name given at a sign-up, until its account arrives.
  std::string tempName_;
  std::vector<std::string> accountsCreatedThisSession_;
  bool canReload_ = true;
  bool mailFailed_ = false;
};

}  // namespace tavomi
