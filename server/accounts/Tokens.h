#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "server/base/Request.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// The values are stored.
enum class Purpose { Session = 1, VerifyAddress = 2, ResetPassword = 3, AuthCode = 4 };

/// Random tokens that stand for an account or a player until they expire. Only their hashes are kept.
class Tokens {
 public:
  explicit Tokens(Sql& sql) : sql_(sql) {}

  std::string Issue(Purpose purpose, const std::string& subject, std::chrono::seconds lifetime);
  /// Whom the token stands for; empty when it is unknown, expired or for another purpose.
  std::string Subject(Purpose purpose, const std::string& token);
  /// The same, and the token works no more: of several that redeem it at once, on whichever process, one
  /// gets its subject and the others nothing.
  std::string Redeem(Purpose purpose, const std::string& token);
  void RevokeAll(Purpose purpose, const std::string& subject);
  void Sweep();

 private:
  Sql& sql_;
};

/// Signs out, on every process, the connections of an account, or only those under the token of a hash
/// when it is not empty, whose tokens a transaction revokes: `announce` within that transaction, so that
/// both are made or neither is, and `made` with what it gave once it is committed, whose outcome comes when
/// no process serves them any more. `settled` is for tokens found revoked already: its outcome comes once
/// every process has applied what may have been announced with them.
struct SignOuts {
  std::function<std::int64_t(const std::string& account, const std::string& tokenHash)> announce;
  std::function<Outcome(std::int64_t ticket, const std::string& account, const std::string& tokenHash)> made;
  std::function<Outcome()> settled;
};

}  // namespace tavomi::server
