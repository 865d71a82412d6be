#pragma once

#include "server/accounts/Mail.h"
#include "server/accounts/Tokens.h"
#include "server/accounts/Wording.h"
#include "server/base/RateLimiter.h"
#include "server/base/Request.h"

namespace tavomi::server {

inline constexpr int kMinPasswordLength = 6;

class DecoyHash;

/// The "account." operations: signing up, in and out, the display name, and the two kinds of mail.
class Accounts {
 public:
  Accounts(Routes& routes, Sql& sql, Tokens& tokens, RateLimiter& signIns, const Options& options,
           SignOuts signOuts);

  /// Forgets the ended windows of one of its rate limits a call, in turn: where processes share them, each
  /// sweep waits for the database, and a window that has ended counts for nothing until it is swept.
  void Sweep();

 private:
  Deferred SignUp(const Request& request);
  Deferred SignIn(const Request& request);
  Json SignInWithCode(const Request& request);
  Json Resume(const Request& request);
  Outcome SignOut(const Request& request);
  Json Get(const Request& request);
  Json SetName(const Request& request);
  Deferred SendVerification(const Request& request);
  Deferred SendReset(const Request& request);

  /// Signs the session in, and answers with the account and a token to come back with.
  Json Admit(Session& session, const std::string& account);
  /// Runs `steps`, which admit the session, in one transaction: a session that is not kept is not signed in.
  Json AdmitAtomically(Session& session, const std::function<Json()>& steps);
  Json Describe(const std::string& account);
  std::string Link(Purpose purpose, const std::string& account, const Wording& wording);
  Deferred Post(Mail mail) const;
  /// Counts a mail that `request` asks for to `address`, as one of its owner's asking or of anyone's.
  void SpendMail(const Request& request, const std::string& address, bool owners);

  Sql& sql_;
  Tokens& tokens_;
  RateLimiter& signIns_;
  /// Failures to sign in, of each e-mail address and of each e-mail address from each network address.
  RateLimiter failures_;
  /// The turns of sign-ins to an e-mail address that many have failed with: from network addresses that
  /// have failed with it, and from others.
  RateLimiter turns_;
  RateLimiter newcomers_;
  /// The network addresses that have lately signed in to each account.
  RateLimiter known_;
  /// Mails that each network address asks for, and that anyone asks for to each e-mail address.
  RateLimiter mails_;
  /// Mails that an account's owner asks for, from its account or from an address that it signs in from.
  RateLimiter ownMails_;
  const Options& options_;
  SignOuts signOuts_;
  /// Shared with the work on the password lane, which may outlast this.
  std::shared_ptr<DecoyHash> unknownAddress_;
  std::size_t swept_ = 0;
};

}  // namespace tavomi::server
