#include "server/accounts/Tokens.h"

#include "server/base/Request.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr std::size_t kTokenLength = 40;

}  // namespace

std::string Tokens::Issue(Purpose purpose, const std::string& subject, std::chrono::seconds lifetime) {
  std::string token = secrets::RandomText(kTokenLength);
  sql_.Run("INSERT INTO tokens VALUES ($1, $2, $3, $4)", secrets::HashToken(token), static_cast<int>(purpose),
           subject, NowMs() + std::chrono::milliseconds(lifetime).count());
  return token;
}

std::string Tokens::Subject(Purpose purpose, const std::string& token) {
  return sql_.Text("SELECT subject FROM tokens WHERE hash = $1 AND purpose = $2 AND expires > $3",
                   secrets::HashToken(token), static_cast<int>(purpose), NowMs());
}

std::string Tokens::Redeem(Purpose purpose, const std::string& token) {
  // One statement that finds and removes it, so that of two processes that redeem it at once, one does.
  return sql_.Text("DELETE FROM tokens WHERE hash = $1 AND purpose = $2 AND expires > $3 RETURNING subject",
                   secrets::HashToken(token), static_cast<int>(purpose), NowMs());
}

void Tokens::RevokeAll(Purpose purpose, const std::string& subject) {
  sql_.Run("DELETE FROM tokens WHERE subject = $1 AND purpose = $2", subject, static_cast<int>(purpose));
}

void Tokens::Sweep() { sql_.Run("DELETE FROM tokens WHERE expires <= $1", NowMs()); }

}  // namespace tavomi::server
