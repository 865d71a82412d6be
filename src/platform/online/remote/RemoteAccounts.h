#pragma once

#include "platform/online/Accounts.h"
#include "platform/online/remote/Connection.h"
#include "platform/online/remote/Credentials.h"

namespace tavomi {

/// Keeps the session's token, and presents it first on every new connection.
class RemoteAccounts final : public Accounts {
 public:
  RemoteAccounts(Connection& connection, Credentials& credentials);

  const std::optional<Account>& Current() const override { return current_; }
  void SignUp(const std::string& email, const std::string& password, ServiceDone done) override;
  void SignIn(const std::string& email, const std::string& password, ServiceDone done) override;
  void SignInWithAuthCode(const std::string& code, ServiceDone done) override;
  void SignOut() override;
  void Reload(ServiceDone done) override;
  void SetDisplayName(const std::string& name, ServiceDone done) override;
  void SendVerificationMail(const std::string& language, ServiceDone done) override;
  void SendPasswordResetMail(const std::string& email, const std::string& language,
                             ServiceDone done) override;

 private:
  using Json = Connection::Json;

  /// For requests that answer with a token and an account.
  void BeginSession(const char* operation, Json arguments, ServiceDone done);
  /// For requests that answer with the account.
  void Refresh(const char* operation, Json arguments, ServiceDone done);
  void Resume();
  void Remember(const std::string& token, const std::optional<Account>& account);
  void EndSession();

  Tracked tracked_;
  Connection& connection_;
  Credentials& credentials_;
  std::string token_;
  std::optional<Account> current_;
};

}  // namespace tavomi
