#pragma once

#include "server/accounts/Tokens.h"
#include "server/accounts/Wording.h"
#include "server/base/Options.h"
#include "server/base/Storage.h"

namespace tavomi::server {

/// The web pages behind the links in mails: confirming an address and choosing a new password. They speak
/// the language that the link names.
class LinkPages {
 public:
  using Respond = std::function<void(Page)>;

  LinkPages(Storage& storage, Tokens& tokens, Workers& workers, const Options& options, SignOuts signOuts);

  void Serve(const PageRequest& request, const Respond& respond);

 private:
  void Verify(const std::string& token, const Wording& wording, const Respond& respond);
  void Reset(const PageRequest& request, const std::string& token, const Wording& wording,
             const Respond& respond);
  void ChangePassword(const std::string& token, const std::string& hash, const Wording& wording,
                      const Respond& respond);
  void RespondWhenStored(Page page, const Wording& wording, const Respond& respond);

  Storage& storage_;
  Tokens& tokens_;
  Workers& workers_;
  const Options& options_;
  SignOuts signOuts_;
};

}  // namespace tavomi::server
