#pragma once

#include <vector>

#include "online/friends/FriendReference.h"
#include "versus/friends/FriendPopup.h"

namespace tavomi {

class LobbyScreen;

/// Adds a friend by the user number and deletes friends, each by way of the popup.
class FriendRequests : public Tracked {
 public:
  using FriendIds = std::vector<std::string>;

  FriendRequests(LobbyScreen& lobby, Object& parent);

  void OpenAddFriendBarPressed();
  void OnDeleteFriendsBtnPressed(FriendIds friendIds);
  /// Takes the popup away at once. A request that was sent goes on.
  void Hide() { popup_.Hide(); }
  /// After a sign-out, when no answer will come any more.
  void Forget() { stage_ = Stage::AskingNumber; }
  bool AddingFriend() const { return stage_ == Stage::Adding; }

  Signal<const Friend&> Added;
  /// With the ids that were sent, whatever is selected by now.
  Signal<const FriendIds&> Deleted;

 private:
  enum class Stage { AskingNumber, Adding, ConfirmingDeletion, Deleting, ShowingResult };

  /// False while the popup moves, or has to tell of a request that is still under way.
  bool Open(Stage stage);
  void AddFriendBtnPressed();
  void OnAddFriendPopupCancelBtn();

  void AddTypedFriend();
  void FriendAddedResult(const Friend& added);
  void ShowAddFailed();
  void DeleteConfirmed();
  void OnFriendsDeleted(bool success);

  LobbyScreen& lobby_;
  FriendPopup popup_;
  Stage stage_ = Stage::AskingNumber;
  FriendIds toDelete_;
};

}  // namespace tavomi
