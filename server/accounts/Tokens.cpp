#include "server/accounts/Tokens.h"

#include "server/base/Request.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr std::size_t kTokenLength = 40;

}  // namespace

std::string Tokens::Issue(Purpose purpose, const std::string& subject, std::chrono::seconds lifetime) {
  std::string token = secrets::RandomText(kTokenLength);
  sql_.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)", secrets::HashToken(token), static_cast<int>(purpose),
           subject, NowMs() + std::chrono::milliseconds(lifetime).count());
  return token;
}

std::string Tokens::Subject(Purpose purpose, const std::string& token) {
  return sql_.Text("SELECT subject FROM tokens WHERE hash = ? AND purpose = ? AND expires > ?",
                   secrets::HashToken(token), static_cast<int>(purpose), NowMs());
}

std::string Tokens::Redeem(Purpose purpose, const std::string& token) {
  std::string subject = Subject(purpose, token);
  if (!subject.empty()) sql_.Run("DELETE FROM tokens WHERE hash = ?", secrets::HashToken(token));
  return subject;
}

void Tokens::RevokeAll(Purpose purpose, const std::string& subject) {
  sql_.Run("DELETE FROM tokens WHERE subject = ? AND purpose = ?", subject, static_cast<int>(purpose));
}

void Tokens::Sweep() { sql_.Run("DELETE FROM tokens WHERE expires <= ?", NowMs()); }

}  // namespace tavomi::server
