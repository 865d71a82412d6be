#include "platform/online/remote/RemoteAccounts.h"

#include "engine/base/Log.h"

namespace tavomi {
namespace {

using Json = Connection::Json;
using enum Connection::WhenOffline;

Account ReadAccount(const Json& json) {
  return {json.at("id"), json.at("email"), json.at("name"), json.at("verified"),
          json.at("providers").get<std::vector<std::string>>()};
}

Json WriteAccount(const Account& account) {
  return {{"id", account.id},
          {"email", account.email},
          {"name", account.displayName},
          {"verified", account.emailVerified},
          {"providers", account.providers}};
}

}  // namespace

RemoteAccounts::RemoteAccounts(Connection& connection, Credentials& credentials)
    : connection_(connection), credentials_(credentials), token_(credentials.TextAt("token")) {
  try {
    if (!token_.empty()) current_ = ReadAccount(credentials_.Get("account"));
  } catch (const Json::exception&) {
    log::Warning("The stored account is unreadable; you will have to sign in again");
  }
  connection_.Opened.Connect(tracked_, [this] { Resume(); });
  connection_.EventReceived.Connect(tracked_, [this](const std::string& name, const Json&) {
    if (name == "signedOut") EndSession();
  });
}

void RemoteAccounts::SignUp(const std::string& email, const std::string& password, ServiceDone done) {
  BeginSession("account.signUp", {{"email", email}, {"password", password}}, std::move(done));
}

void RemoteAccounts::SignIn(const std::string& email, const std::string& password, ServiceDone done) {
  BeginSession("account.signIn", {{"email", email}, {"password", password}}, std::move(done));
}

void RemoteAccounts::SignInWithAuthCode(const std::string& code, ServiceDone done) {
  BeginSession("account.signInWithCode", {{"code", code}}, std::move(done));
}

void RemoteAccounts::SignOut() {
  if (current_) connection_.Request("account.signOut", {{"token", token_}}, Wait);
  EndSession();
}

void RemoteAccounts::Reload(ServiceDone done) { Refresh("account.get", {}, std::move(done)); }

void RemoteAccounts::SetDisplayName(const std::string& name, ServiceDone done) {
  Refresh("account.setName", {{"name", name}}, std::move(done));
}

void RemoteAccounts::SendVerificationMail(const std::string& language, ServiceDone done) {
  connection_.Request("account.sendVerification", {{"language", language}}, Fail,
                      Acknowledging(std::move(done)));
}

void RemoteAccounts::SendPasswordResetMail(const std::string& email, const std::string& language,
                                           ServiceDone done) {
  connection_.Request("account.sendReset", {{"email", email}, {"language", language}}, Fail,
                      Acknowledging(std::move(done)));
}

void RemoteAccounts::BeginSession(const char* operation, Json arguments, ServiceDone done) {
  using Session = std::pair<std::string, Account>;
  const auto read = [](const Json& result) {
    return Session(result.at("token"), ReadAccount(result.at("account")));
  };
  connection_.Request(
      operation, std::move(arguments), Fail,
      Reading<Session>(read, [this, done = std::move(done)](ServiceError error, const Session& session) {
        if (error == ServiceError::None) {
          Remember(session.first, session.second);
          StateChanged.Emit();
        }
        if (done) done(error);
      }));
}

void RemoteAccounts::Refresh(const char* operation, Json arguments, ServiceDone done) {
  connection_.Request(operation, std::move(arguments), Fail,
                      Reading<Account>(ReadAccount, [this, done = std::move(done)](ServiceError error,
                                                                                   const Account& account) {
                        if (error == ServiceError::None && current_ && current_->id == account.id)
                          Remember(token_, account);
                        if (done) done(error);
                      }));
}

void RemoteAccounts::Resume() {
  if (!current_) return;
  Refresh("account.resume", {{"token", token_}}, [this, token = token_](ServiceError error) {
    if (error == ServiceError::WrongCredentials && token == token_) EndSession();
  });
}

void RemoteAccounts::Remember(const std::string& token, const std::optional<Account>& account) {
  token_ = token;
  current_ = account;
  credentials_.Change({{"token", token_}, {"account", account ? WriteAccount(*account) : Json()}});
}

void RemoteAccounts::EndSession() {
  if (!current_) return;
  Remember("", std::nullopt);
  connection_.Later([this] { StateChanged.Emit(); });
}

}  // namespace tavomi
