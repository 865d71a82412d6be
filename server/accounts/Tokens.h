#pragma once

#include <chrono>
#include <string>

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
  /// The same, and the token works no more.
  std::string Redeem(Purpose purpose, const std::string& token);
  void RevokeAll(Purpose purpose, const std::string& subject);
  void Sweep();

 private:
  Sql& sql_;
};

}  // namespace tavomi::server
