#include "server/players/Players.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr std::size_t kCodeLength = 16;
constexpr std::size_t kCodeGroup = 4;
constexpr int kMaxNameLength = 24;
constexpr std::chrono::days kAuthCodeLifetime{1};

/// Forgives what goes wrong when a code is copied by hand: case, blanks and look-alike letters.
std::string Canonical(std::string_view typed) {
  std::string code = utf8::ToUpper(typed);
  std::erase_if(code, [](char c) { return c == '-' || c == ' '; });
  std::ranges::replace(code, 'O', '0');
  std::ranges::replace_if(
      code, [](char c) { return c == 'I' || c == 'L'; }, '1');
  return code;
}

std::string Grouped(std::string code) {
  for (std::size_t at = kCodeGroup; at < code.size(); at += kCodeGroup + 1) code.insert(at, 1, '-');
  return code;
}

bool IsName(const std::string& name) {
  return name.find_first_not_of(' ') != std::string::npos && utf8::Length(name) <= kMaxNameLength &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
}

}  // namespace

Players::Players(Routes& routes, Sql& sql, Tokens& tokens, RateLimiter& signIns)
    : sql_(sql), tokens_(tokens), signIns_(signIns) {
  routes.Add("player.create", this, &Players::Create);
  routes.Add("player.signIn", this, &Players::SignIn);
  routes.Add("player.authCode", this, &Players::IssueAuthCode);
  routes.Add("player.signOut", this, &Players::SignOut);
}

Json Players::Create(const Request& request) {
  const std::string& name = request.Text("name");
  Require(IsName(name), kInvalid);
  signIns_.Spend(request.session.address);
  const std::string code = secrets::RandomText(kCodeLength);
  sql_.Run("INSERT INTO players VALUES ($1, $2, $3)", secrets::NewId(), name, secrets::HashToken(code));
  return Admit(request.session, code);
}

Json Players::SignIn(const Request& request) {
  signIns_.Spend(request.session.address);
  Json player = Admit(request.session, Canonical(request.Hashed("code")));
  // Every reconnection signs in again, so only wrong codes count.
  signIns_.Refund(request.session.address);
  return player;
}

void Players::SignOut(const Request& request) { request.session.player.clear(); }

Json Players::IssueAuthCode(const Request& request) {
  const std::string& player = request.Player();
  signIns_.Spend(player);
  return tokens_.Issue(Purpose::AuthCode, player, kAuthCodeLifetime);
}

Json Players::Admit(Session& session, const std::string& code) {
  auto row = sql_.Query("SELECT id, name FROM players WHERE code_hash = $1", secrets::HashToken(code));
  Require(row.Next(), kWrongCredentials);
  session.player = row.Text(0);
  return {{"id", session.player}, {"name", row.Text(1)}, {"code", Grouped(code)}};
}

}  // namespace tavomi::server
