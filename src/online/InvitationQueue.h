#pragma once

#include <vector>

#include "engine/base/NamedEnum.h"
#include "engine/base/Port.h"
#include "engine/base/Signal.h"
#include "online/ports/InvitationBar.h"

namespace tavomi {

TAVOMI_NAMED_ENUM(RejectReason, none, creatingRoom, onAnotherMatch, matchmaking, noLives, accountNotConfirmed,
                  rejectedByUser, internalError, opponentCancelled);

/// The invitations that friends send. Those that the player could not take up now are declined by themselves;
/// the others are shown one at a time, oldest first.
class InvitationQueue {
 public:
  void StartInvitationListener(const std::string& userId);
  /// Also declines whatever is waiting.
  void StopInvitationListener();

  /// Answers one invitation and goes on to the next. Accepting it declines all others.
  void IacceptInvitation(bool accepted, Invitation invitation, RejectReason reason);
  /// The bar has finished saying that its invitation was withdrawn.
  void CancelledInvitationOnBar() { ShowNext(); }
  void RejectAndRemoveAllInvitations();

  /// Shows the notice, unless an invitation is being shown.
  void NotifyFriendIsOnline(const Friend& who);

  Port<InvitationBar> bar;
  /// Called when there is something to show and no bar yet: makes one that outlasts scenes and connects it.
  Callback<void()> CreateBar;
  /// With the key of the room to join.
  Signal<const std::string&> Accepted;

 private:
  void HandleOnInvitationReceive(const Invitation& invitation);
  void HandleOnInvitationCancel(const std::string& roomKey);
  void Reject(const Invitation& invitation, RejectReason reason) const;
  void RemoveStored(const Invitation& invitation) const;
  void ShowNext();
  Port<InvitationBar>& RequireBar();

  /// The own invitations in the database; empty while signed out.
  std::string path_;
  std::vector<Invitation> pendingInvitations_;
  bool showingInvitation_ = false;
};

}  // namespace tavomi
