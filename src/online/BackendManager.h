#pragma once

#include <string_view>

#include "online/AccountSession.h"
#include "online/CurrentRoom.h"
#include "online/FriendList.h"
#include "online/Presence.h"
#include "online/ProfileRecord.h"
#include "online/QuickMatch.h"
#include "online/SuggestionUpload.h"
#include "online/base/ConnectionWatch.h"
#include "online/rooms/PendingOperation.h"

namespace tavomi {

/// The game's client of the database and the accounts, for the life of the process. Each concern is a member:
/// `BackendManager::Instance().account.Login(...)`, `.friends.GetFriendList(...)`.
///
/// A request that is refused answers inside the call; any other answers later, once.
class BackendManager : public Tracked {
 public:
  /// The first call starts it, and with it the session that the last run left signed in.
  static BackendManager& Instance();

  /// Drops the answers that callers are waiting for. The requests themselves go on.
  void ResetAllCallbacks();
  /// `callback`, but silent after the next `ResetAllCallbacks`.
  template <class... Args>
  std::function<void(Args...)> UntilReset(Callback<void(Args...)> callback) const {
    return Guarded(callers_, std::move(callback));
  }

  ConnectionWatch connection;
  AccountSession account{*this};
  ProfileRecord record{*this};
  Presence presence{*this};
  FriendList friends{*this};
  SuggestionUpload suggestions{account};

  PendingOperation operation{connection};
  CurrentRoom room{operation};
  QuickMatch quickMatch{*this};

 private:
  void Start();
  void ListenToPlayerData();
  static void GetAssetFromStorage(std::string_view assetName);

  bool started_ = false;
  Tracked callers_;
};

}  // namespace tavomi
