#pragma once

#include "server/base/Request.h"
#include "server/base/Sql.h"

namespace tavomi::server {

/// The "scores." and "achievements." operations. The ids of boards and achievements are the game's choice.
class Standings {
 public:
  Standings(Routes& routes, Sql& sql);

 private:
  void Report(const Request& request);
  Json Top(const Request& request);
  Json OwnEntry(const std::string& board, const std::string& player);
  void Unlock(const Request& request);
  Json Unlocked(const Request& request);

  Sql& sql_;
};

}  // namespace tavomi::server
