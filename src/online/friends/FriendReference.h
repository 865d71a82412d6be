#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace tavomi {

/// One friend, as of the loading of the list; only the presence and the games together are kept current.
struct FriendReference {
  std::string friendId;
  std::string friendName;  ///< Safe to show as it is.
  std::int64_t friendNumber = 0;
  std::int64_t won = 0;
  std::int64_t lost = 0;
  bool isChicken = false;
  bool online = false;
  int timesPlayedWith = 0;
};

/// Shared, so that a row or a notice may outlast the friend's place in the list.
using Friend = std::shared_ptr<const FriendReference>;

}  // namespace tavomi
