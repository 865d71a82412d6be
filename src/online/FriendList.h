#pragma once

#include <optional>
#include <vector>

#include "engine/base/Signal.h"
#include "online/friends/FriendReference.h"

namespace tavomi {

class BackendManager;
class DbValue;

/// The signed-in player's friends. Friendship is one-sided: adding or deleting changes only the own list.
/// Requests fail at once while the player is signed out or offline.
class FriendList {
 public:
  using Friends = std::vector<Friend>;

  explicit FriendList(BackendManager& backend) : backend_(backend) {}

  /// Reads the list once per sign-in, and from then on watches who is online.
  void LoadFriendList(Callback<void(bool)> answer = {});
  /// Loads it if need be. Answers with nothing after a failure, and after a load that found nobody.
  void GetFriendList(Callback<void(const std::optional<Friends>&)> answer);
  bool IsLoaded() const { return loaded_; }
  Friends Loaded() const { return {entries_.begin(), entries_.end()}; }

  /// Answers with null when nobody has the number, its owner is a friend already, or on a failure.
  void AddFriendFromNumber(std::int64_t number, Callback<void(const Friend&)> answer);
  /// Adds the current opponent.
  void AddFriendAtMidGame(Callback<void(bool)> answer);
  void DeleteFriendsFromList(const std::vector<std::string>& friendIds, Callback<void(bool)> answer);

  /// Lists these players too, for this sign-in only. Those without a user number are left out.
  void CheckFriendsDataAndPresence(const std::vector<std::string>& userIds, Callback<void(bool)> answer);

  /// At the opponent's handshake.
  void CheckIfCurrentOpponentIsInFriendsList();
  /// Counts one more match with that player, if a friend.
  void UpdateNumOfGamesWithFriend(const std::string& friendId);
  int GetNumOfGamesWithFriend(const std::string& friendId) const;
  /// With all friends together.
  int GetFriendMatchesCount() const;

  void StopCheckingAllFriendsPresence() const;
  /// At the sign-out.
  void Forget();

  /// From the handshake; 0 when there is nobody to add.
  int currentOpponentUserNum = 0;
  bool currentOpponentIsInFriendlist = false;

 private:
  using Entry = std::shared_ptr<FriendReference>;

  bool CanAsk() const;
  std::string Path() const;
  Entry Find(const std::string& friendId) const;

  void WhenLoaded(std::function<void(bool)> waiter);
  /// `friends` has the games played together under each account id.
  void CheckAllFriendsDataAndPresence(const DbValue& friends, const std::function<void()>& done);
  void FinishLoading(bool success);
  /// Answers with null for a player without a readable record and a user number.
  void ReadFriend(const std::string& friendId, const DbValue& games,
                  const std::function<void(Entry)>& done) const;
  /// Does nothing for null, or for somebody who is listed already. For a load, the presence that the watch
  /// finds first is where the friend stands, and no news.
  void Append(const Entry& entry, bool loading);
  void HandleFriendStatus(const Entry& entry, const DbValue& presence, bool found) const;

  /// Loads the list first. Answers with the empty text for nobody.
  void LookUpNumber(std::int64_t number, const std::function<void(const std::string& userId)>& done);
  void AddFriendToList(const std::string& friendId, const std::function<void(const Friend&)>& done);

  BackendManager& backend_;
  std::vector<Entry> entries_;
  bool loaded_ = false;
  /// Not empty while the list is loading.
  std::vector<std::function<void(bool)>> waiters_;
};

}  // namespace tavomi
