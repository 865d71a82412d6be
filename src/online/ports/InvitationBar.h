#pragma once

#include <string>

#include "online/friends/FriendReference.h"

namespace tavomi {

struct Invitation {
  std::string friendName;  ///< Safe to show as it is.
  std::string roomKey;

  bool operator==(const Invitation&) const = default;
};

/// The bar that slides in over any screen with an invitation, or with a friend to challenge.
class InvitationBar {
 public:
  virtual ~InvitationBar() = default;

  virtual bool ShowingBar() const { return false; }
  virtual bool CreatingBackgroundRoom() const { return false; }
  /// Null unless it shows one.
  virtual const Invitation* ShownInvitation() const { return nullptr; }

  /// It answers through `InvitationQueue::IacceptInvitation`, at once when it is busy.
  virtual void ShowNewInvitation(const Invitation& /*invitation*/) {}
  /// It says so, and then calls `InvitationQueue::CancelledInvitationOnBar`.
  virtual void CurrentInvitationCancelled() {}
  virtual void FriendIsOnline(const Friend& /*who*/) {}

  virtual void BackgroundRoomCreated(bool /*success*/) {}
  virtual void FriendJoinedBackgroundRoom(bool /*success*/) {}

  /// With `noCallback` it reports no answer for what it showed.
  virtual void HideBar(bool /*noCallback*/) {}
};

}  // namespace tavomi
