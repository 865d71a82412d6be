#pragma once

#include "versus/friends/FriendGroup.h"
#include "versus/friends/FriendRequests.h"
#include "versus/lobby/base/FriendsDrawer.h"

namespace tavomi {

class Button;
class VersusMenuManager;

/// The list inside the lobby's friends panel, and what is selected in it: one friend can be invited, and any
/// number deleted. Its object is the drawer's panel, so it loads the friends when that is shown.
class FriendListLayoutController final : public Component, public FriendsPanelContents {
 public:
  explicit FriendListLayoutController(VersusMenuManager& lobby);

  void OnEnable() override;

  void FriendsPanelHidden() override;
  void FriendPresenceChanged(const FriendReference& /*changed*/) override { RearangeFriendList(); }
  void InviteFriendToPlay() override;
  void FriendAddedAtHandshake() override { UnloadFriendsLayout(); }
  void UserLogout() override;

 private:
  using FriendIds = FriendRequests::FriendIds;

  void OnFriendsLoaded(const std::vector<Friend>& friends);
  void UnloadFriendsLayout();
  void AddRow(const Friend& who);
  void RemoveRows(const FriendIds& friendIds);
  FriendIds AllIds() const;
  void AccordionControls(FriendGroup& group);
  void RearangeFriendList();

  void OnFriendSelected(const std::string& friendId);
  void SelectAllPressed();
  void Select(FriendIds friendIds, bool offerInvitation = false);
  void InviteButtonPressed();

  VersusMenuManager& lobby_;
  Object& card_;
  Object& list_;
  FriendGroup online_, offline_;
  Object& emptyHint_;
  Button& selectAllBtn_;
  Button& addBtn_;
  Button& deleteBtn_;
  FriendRequests requests_;

  std::vector<FriendListEntryScript*> friendEntriesList_;
  FriendIds friendsSelected_;
  std::string friendToSendInvitation_;
  bool friendListLoaded_ = false;
};

}  // namespace tavomi
