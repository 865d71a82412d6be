#pragma once

#include "server/base/Request.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// The "saves." operations. A commit replaces the version that its writer opened; when another device has
/// replaced that one first, both new versions stay until a client discards one.
class SavedGames {
 public:
  SavedGames(Routes& routes, Sql& sql);

 private:
  Json Open(const Request& request);
  void Commit(const Request& request);
  void Discard(const Request& request);
  void Delete(const Request& request);
  Json List(const Request& request);

  std::int64_t CountVersions(const std::string& player, const std::string& name);
  void AddVersion(const std::string& player, const std::string& name, const std::string& description,
                  const std::string& base64);

  Sql& sql_;
};

}  // namespace tavomi::server
