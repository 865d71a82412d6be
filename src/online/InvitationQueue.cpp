#include "online/InvitationQueue.h"

#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "online/MultiplayerController.h"
#include "online/base/Backend.h"
#include "online/ports/VersusLobby.h"
#include "online/rooms/Seat.h"

namespace tavomi {
namespace {

using backend::Db;

constexpr const char* kReceiveListener = "invitation received";
constexpr const char* kCancelListener = "invitation cancelled";

RejectReason WhyNotNow() {
  if (InVersusScene() && !MultiplayerController::Instance().OpLeft) return RejectReason::onAnotherMatch;
  if (Lobby()->Matching()) return RejectReason::matchmaking;
  return Data().UserHasLives() ? RejectReason::none : RejectReason::noLives;
}

void MarkRejected(const Invitation& invitation) {
  Db().Set(Seat{RoomKind::Friend, invitation.roomKey, Slot::Client}.SlotPath(), slot_marker::kRejected,
           backend::LogFailure("reject an invitation"));
}

}  // namespace

void InvitationQueue::StartInvitationListener(const std::string& userId) {
  path_ = backend::InvitationsPath(userId);
  Db().Listen(path_, kReceiveListener, DbEvent::ChildAdded,
              [this](ServiceError error, const DbSnapshot& child) {
                if (error != ServiceError::None)
                  return log::Error("Handle invitation error: {}", Describe(error));
                if (!backend::IsKey(child.Key())) return;
                HandleOnInvitationReceive(
                    {child.value.IsText() ? backend::ShownName(child.value.Text()) : "", child.Key()});
              });
  Db().Listen(path_, kCancelListener, DbEvent::ChildRemoved,
              [this](ServiceError error, const DbSnapshot& child) {
                if (error != ServiceError::None)
                  return log::Error("Handle invitation removed error: {}", Describe(error));
                HandleOnInvitationCancel(child.Key());
              });
}

void InvitationQueue::StopInvitationListener() {
  if (path_.empty()) return;
  Db().Unlisten(path_, kReceiveListener);
  Db().Unlisten(path_, kCancelListener);
  if (bar->ShownInvitation()) bar->HideBar(/*noCallback=*/true);
  if (showingInvitation_) RejectAndRemoveAllInvitations();
  path_.clear();
}

void InvitationQueue::IacceptInvitation(bool accepted, Invitation invitation, RejectReason reason) {
  std::erase_if(pendingInvitations_,
                [&](const Invitation& queued) { return queued.roomKey == invitation.roomKey; });
  if (!accepted) {
    Reject(invitation, reason);
    return ShowNext();
  }
  Accepted.Emit(invitation.roomKey);
  RemoveStored(invitation);
  pendingInvitations_.empty() ? ShowNext() : RejectAndRemoveAllInvitations();
}

void InvitationQueue::RejectAndRemoveAllInvitations() {
  for (const Invitation& invitation : std::exchange(pendingInvitations_, {})) MarkRejected(invitation);
  if (!path_.empty()) Db().Remove(path_);
  showingInvitation_ = false;
}

void InvitationQueue::NotifyFriendIsOnline(const Friend& who) {
  if (!showingInvitation_) RequireBar()->FriendIsOnline(who);
}

void InvitationQueue::HandleOnInvitationReceive(const Invitation& invitation) {
  if (const RejectReason reason = WhyNotNow(); reason != RejectReason::none)
    return Reject(invitation, reason);
  pendingInvitations_.push_back(invitation);
  if (!showingInvitation_) ShowNext();
}

void InvitationQueue::HandleOnInvitationCancel(const std::string& roomKey) {
  const bool wasQueued = std::erase_if(pendingInvitations_, [&](const Invitation& queued) {
                           return queued.roomKey == roomKey;
                         }) > 0;
  const Invitation* shown = bar->ShownInvitation();
  if (wasQueued && shown && shown->roomKey == roomKey) bar->CurrentInvitationCancelled();
}

void InvitationQueue::Reject(const Invitation& invitation, RejectReason reason) const {
  log::Info("Declining an invitation: {}", NameOf(reason));
  MarkRejected(invitation);
  RemoveStored(invitation);
}

void InvitationQueue::RemoveStored(const Invitation& invitation) const {
  if (!path_.empty()) Db().Remove(path_ + '/' + invitation.roomKey);
}

void InvitationQueue::ShowNext() {
  showingInvitation_ = !pendingInvitations_.empty();
  // A copy, as a busy bar answers at once, which takes the invitation out of the queue.
  if (showingInvitation_) RequireBar()->ShowNewInvitation(Invitation(pendingInvitations_.front()));
}

Port<InvitationBar>& InvitationQueue::RequireBar() {
  if (!bar.IsConnected()) CreateBar();
  return bar;
}

}  // namespace tavomi
