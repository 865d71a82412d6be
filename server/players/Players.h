#pragma once

#include "server/accounts/Tokens.h"
#include "server/base/RateLimiter.h"
#include "server/base/Request.h"

namespace tavomi::server {

/// The "player." operations. A player is a name and a secret code, and owns scores, achievements and saved
/// games.
class Players {
 public:
  Players(Routes& routes, Sql& sql, Tokens& tokens, RateLimiter& signIns);

 private:
  Json Create(const Request& request);
  Json SignIn(const Request& request);
  Json IssueAuthCode(const Request& request);
  void SignOut(const Request& request);
  Json Admit(Session& session, const std::string& code);

  Sql& sql_;
  Tokens& tokens_;
  RateLimiter& signIns_;
};

}  // namespace tavomi::server
