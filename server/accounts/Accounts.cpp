#include "server/accounts/Accounts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <mutex>

#include "engine/base/Utf8.h"
#include "server/base/Secrets.h"

namespace tavomi::server {
namespace {

constexpr std::chrono::years kSessionLifetime{5};
/// How long a network address that an account signed in from stays its owner's, for sign-ins and mails.
constexpr std::chrono::days kKnownFor{30};
/// A sign-in that would wait longer for its turn is refused.
constexpr std::chrono::seconds kLongestTurnWait{60};
constexpr std::chrono::milliseconds kMinute = std::chrono::minutes(1);
constexpr const char* kAccountByAddress = "SELECT id FROM accounts WHERE email = $1";

/// The game's login form takes no address whose domain lacks a dot with something on either side.
bool GameTakes(std::string_view address) {
  const std::size_t at = address.rfind('@'), dot = address.rfind('.');
  return dot != std::string_view::npos && at + 1 < dot && dot + 1 < address.size();
}

/// An e-mail address as tried from a network address. Neither holds a blank.
std::string From(const std::string& email, const std::string& network) { return email + ' ' + network; }

/// Older games name no language, and get English.
const Wording& WordingOf(const Request& request) {
  const Json& language = request.Value("language");
  return WordingIn(language.is_string() ? language.get_ref<const std::string&>() : "");
}

/// Addresses are compared without regard to case, or to the blanks that keyboards add.
std::string AddressOf(const Request& request) {
  std::string address = utf8::ToLower(request.Text("email"));
  address.erase(address.find_last_not_of(' ') + 1).erase(0, address.find_first_not_of(' '));
  Require(IsMailAddress(address), kInvalid);
  return address;
}

}  // namespace

/// A password hash of no account, which a password given with an unknown address is checked against. It is
/// made the first time that it is needed, which costs what a check costs.
class DecoyHash {
 public:
  /// Never matches. Call it on the password lane.
  bool Check(std::string_view password, std::size_t memoryKib) {
    bool made = false;
    std::call_once(made_, [&] {
      hash_ = secrets::HashPassword(secrets::NewId(), memoryKib);
      made = true;
    });
    if (!made) secrets::PasswordMatches(hash_, password);
    return false;
  }

 private:
  std::once_flag made_;
  std::string hash_;
};

Accounts::Accounts(Routes& routes, Sql& sql, Tokens& tokens, RateLimiter& signIns, const Options& options,
                   SignOuts signOuts)
    : sql_(sql),
      tokens_(tokens),
      signIns_(signIns),
      failures_("sign-in-failures", options.signInsPerMinute, std::chrono::minutes(1), sql),
      turns_("sign-in-turns", 1, kMinute / std::max(options.signInsPerMinute, 1), sql),
      newcomers_("sign-in-newcomers", 1, kMinute / std::max(2 * options.signInsPerMinute, 1), sql),
      known_("known-addresses", 1, kKnownFor, sql),
      mails_("mails", options.mailsPerHour, std::chrono::hours(1), sql),
      ownMails_("own-mails", options.mailsPerHour, std::chrono::hours(1), sql),
      options_(options),
      signOuts_(std::move(signOuts)),
      unknownAddress_(std::make_shared<DecoyHash>()) {
  routes.Add("account.signUp", this, &Accounts::SignUp);
  routes.Add("account.signIn", this, &Accounts::SignIn);
  routes.Add("account.signInWithCode", this, &Accounts::SignInWithCode);
  routes.Add("account.resume", this, &Accounts::Resume);
  routes.Add("account.signOut", this, &Accounts::SignOut);
  routes.Add("account.get", this, &Accounts::Get);
  routes.Add("account.setName", this, &Accounts::SetName);
  routes.Add("account.sendVerification", this, &Accounts::SendVerification);
  routes.Add("account.sendReset", this, &Accounts::SendReset);
}

Deferred Accounts::SignUp(const Request& request) {
  // Only new accounts: one made before the rule must still sign in and reset its password.
  const std::string address = AddressOf(request);
  Require(GameTakes(address), kInvalid);
  const std::string& password = request.Hashed("password");
  signIns_.Spend(request.session.address);
  const auto requireUnused = [this, address] {
    Require(sql_.Text(kAccountByAddress, address).empty(), kAddressInUse);
  };
  requireUnused();
  Require(utf8::Length(password) >= kMinPasswordLength, kWeakPassword);

  const auto hash = std::make_shared<std::string>();
  return {Lane::Passwords,
          [hash, password, memory = options_.passwordMemoryKib] {
            *hash = secrets::HashPassword(password, memory);
          },
          [this, hash, address, requireUnused, &session = request.session] {
            Require(!hash->empty(), kFailed);
            // The account and its first session are kept together, or neither is.
            return AdmitAtomically(session, [&] {
              requireUnused();
              const std::string id = secrets::NewId();
              sql_.Run("INSERT INTO accounts (id, email, password_hash) VALUES ($1, $2, $3)", id, address,
                       *hash);
              return Admit(session, id);
            });
          }};
}

Deferred Accounts::SignIn(const Request& request) {
  const std::string address = AddressOf(request);
  const std::string& password = request.Hashed("password");
  const std::string& network = request.session.address;
  signIns_.Spend(network);
  // Another's failures never refuse a sign-in, or a stranger could keep a player out. Once an address has
  // had many, sign-ins to it take turns, which keeps guessing slow: those from where someone has failed with
  // it among themselves, others among themselves, so that guessers hold up only each other. The owner goes
  // ahead from where it has signed in lately and not failed since.
  std::chrono::milliseconds wait{0};
  if (failures_.Used(address) >= options_.signInsPerMinute) {
    const bool failed = failures_.Used(From(address, network)) > 0;
    const std::string account = failed ? std::string() : sql_.Text(kAccountByAddress, address);
    const bool owners =
        !account.empty() && (request.session.account == account || known_.Used(From(account, network)) > 0);
    if (!owners) {
      const auto turn = (failed ? turns_ : newcomers_).Turn(address, kLongestTurnWait);
      Require(turn.has_value(), kTooManyAttempts);
      wait = *turn;
    }
  }
  const std::string hash = sql_.Text("SELECT password_hash FROM accounts WHERE email = $1", address);

  const auto matches = std::make_shared<bool>();
  return {Lane::Passwords,
          [matches, hash, password, unknown = unknownAddress_, memory = options_.passwordMemoryKib] {
            // An unknown address costs as much as a wrong password, or the time of the answer would tell
            // which addresses have an account.
            *matches =
                hash.empty() ? unknown->Check(password, memory) : secrets::PasswordMatches(hash, password);
          },
          [this, matches, hash, address, &session = request.session] {
            // The password may have been reset meanwhile.
            const std::string id =
                sql_.Text("SELECT id FROM accounts WHERE email = $1 AND password_hash = $2", address, hash);
            const std::string tried = From(address, session.address);
            if (!*matches || id.empty()) {
              failures_.Count(address);
              failures_.Count(tried);
              throw kWrongCredentials;
            }
            failures_.Forget(tried);
            return Admit(session, id);
          },
          wait};
}

Json Accounts::SignInWithCode(const Request& request) {
  signIns_.Spend(request.session.address);
  // The code is used up only with the session that it gives.
  return AdmitAtomically(request.session, [&] {
    const std::string player = tokens_.Redeem(Purpose::AuthCode, request.Hashed("code"));
    Require(!player.empty(), kWrongCredentials);
    sql_.Run("INSERT INTO accounts (id, player) VALUES ($1, $2) ON CONFLICT DO NOTHING", secrets::NewId(),
             player);
    return Admit(request.session, sql_.Text("SELECT id FROM accounts WHERE player = $1", player));
  });
}

Json Accounts::Resume(const Request& request) {
  const std::string& token = request.Hashed("token");
  request.session.account = tokens_.Subject(Purpose::Session, token);
  request.session.tokenHash = secrets::HashToken(token);
  Require(!request.session.account.empty(), kWrongCredentials);
  known_.Count(From(request.session.account, request.session.address));
  return Describe(request.session.account);
}

Outcome Accounts::SignOut(const Request& request) {
  const std::string& token = request.Hashed("token");
  const std::string hash = secrets::HashToken(token);
  // Other connections that resumed with it, on this process or another, are signed out as well: the token
  // no longer stands for the account. The answer waits until no process serves it.
  std::string account;
  std::int64_t ticket = 0;
  sql_.Atomically([&] {
    account = tokens_.Redeem(Purpose::Session, token);
    if (!account.empty()) ticket = signOuts_.announce(account, hash);
  });
  if (request.session.tokenHash == hash) request.session.account.clear();
  // A token revoked already may be a sign-out sent again, whose first answer was lost.
  if (account.empty()) return signOuts_.settled();
  return signOuts_.made(ticket, account, hash);
}

Json Accounts::Get(const Request& request) { return Describe(request.Account()); }

Json Accounts::SetName(const Request& request) {
  sql_.Run("UPDATE accounts SET name = $1 WHERE id = $2", request.Text("name"), request.Account());
  return Get(request);
}

Deferred Accounts::SendVerification(const Request& request) {
  const std::string address = sql_.Text("SELECT email FROM accounts WHERE id = $1", request.Account());
  Require(!address.empty(), kInvalid);
  SpendMail(request, address, true);
  const Wording& wording = WordingOf(request);
  return Post({address, std::string(wording.confirmSubject),
               fmt::format(fmt::runtime(wording.confirmBody),
                           Link(Purpose::VerifyAddress, request.Account(), wording))});
}

Deferred Accounts::SendReset(const Request& request) {
  const std::string address = AddressOf(request);
  const std::string account = sql_.Text(kAccountByAddress, address);
  const bool owners = !account.empty() && (request.session.account == account ||
                                           known_.Used(From(account, request.session.address)) > 0);
  SpendMail(request, address, owners);
  // Answered as if a mail had gone, so that nobody learns which addresses have an account.
  if (account.empty()) return {Lane::Mail, [] {}, [] { return Json(); }};
  const Wording& wording = WordingOf(request);
  return Post({address, std::string(wording.resetSubject),
               fmt::format(fmt::runtime(wording.resetBody), Link(Purpose::ResetPassword, account, wording))});
}

void Accounts::SpendMail(const Request& request, const std::string& address, bool owners) {
  // What strangers ask for to an address counts apart from what its owner does, so that they can never use
  // up the owner's; and each kind is capped.
  mails_.Spend(request.session.address);
  (owners ? ownMails_ : mails_).Spend(address);
}

void Accounts::Sweep() {
  const std::array limiters{&failures_, &turns_, &newcomers_, &known_, &mails_, &ownMails_};
  limiters[swept_++ % limiters.size()]->Sweep();
}

Json Accounts::Admit(Session& session, const std::string& account) {
  const std::string token = tokens_.Issue(Purpose::Session, account, kSessionLifetime);
  session.account = account;
  session.tokenHash = secrets::HashToken(token);
  known_.Count(From(account, session.address));
  return {{"token", token}, {"account", Describe(account)}};
}

Json Accounts::AdmitAtomically(Session& session, const std::function<Json()>& steps) {
  const std::string account = session.account;
  const std::string tokenHash = session.tokenHash;
  Json admitted;
  try {
    sql_.Atomically([&] { admitted = steps(); });
  } catch (...) {
    session.account = account;
    session.tokenHash = tokenHash;
    throw;
  }
  return admitted;
}

Json Accounts::Describe(const std::string& account) {
  auto row = sql_.Query("SELECT email, name, verified, player FROM accounts WHERE id = $1", account);
  Require(row.Next(), kFailed);
  return {{"id", account},
          {"email", row.Text(0)},
          {"name", row.Text(1)},
          {"verified", row.Integer(2) != 0},
          {"providers", Json::array({row.Text(3).empty() ? "password" : "game-services"})}};
}

std::string Accounts::Link(Purpose purpose, const std::string& account, const Wording& wording) {
  // The page that it opens speaks the language of the mail, whatever the browser's.
  return fmt::format(
      "{}/{}?token={}&lang={}", options_.publicUrl, purpose == Purpose::ResetPassword ? "reset" : "verify",
      tokens_.Issue(purpose, account, std::chrono::seconds(options_.linkSeconds)), wording.language);
}

Deferred Accounts::Post(Mail mail) const {
  const auto sent = std::make_shared<bool>();
  return {Lane::Mail, [sent, mail = std::move(mail), &options = options_] { *sent = Deliver(mail, options); },
          [sent] {
            Require(*sent, kFailed);
            return Json();
          }};
}

}  // namespace tavomi::server
