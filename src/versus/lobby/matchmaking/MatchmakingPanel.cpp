/*
 * Drives one match from search to acceptance as a set of flags in progress_, which Open replaces
 * as a whole. The search leads to DelayedHandshake, both handshakes make the accept button count,
 * and AcceptPressed sends the answer under a timeout. Failures and departures go through
 * EndMatching, which stops the timers, and then either ShowEnd, which leaves a message to close,
 * or HideMatchmakingPanel. The view is only told what to show, while the lobby flags tell other
 * code that a search is on.
 */
#include "versus/lobby/matchmaking/MatchmakingPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/text/LangManager.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "online/ports/VersusLobby.h"
#include "versus/lobby/base/FriendsDrawer.h"
#include "versus/lobby/base/LobbyPanels.h"

namespace tavomi {
namespace {

constexpr float kHandshakeDelay = 0.5f;
constexpr float kAcceptTimeoutSeconds = 10;
constexpr float kAcceptLockSeconds = 0.4f;

constexpr char kHandshake[] = "DelayedHandshakeCo", kAcceptTimeout[] = "SendAcceptMsjTimeout";

}  // namespace

MatchmakingPanel::MatchmakingPanel(LobbyPanels& lobby) : lobby_(lobby), view_(lobby) {}

// DelayedHandshake swaps the first flag for the second, so this stays true from Open to
// EndMatching, with no gap between search and handshake.
bool MatchmakingPanel::Matching() const { return LobbyFlags::Get().IsMatchmaking || progress_.handShaking; }

// Opening.

void MatchmakingPanel::OpenForQuickmatch() {
  Open({}, TextKey("QuickMatchTitle"), 0);
  view_.SetStatus("");
}

void MatchmakingPanel::CallFriendsCo(bool waitingForFriend, float delay) {
  lobby_.Friends().HideFriendsPanel(/*overrideInteract=*/true);
  Open({.onFriendmatch = true, .waitingForFriend = waitingForFriend}, TextKey("FriendMatchTitle"), delay);
  view_.SetStatus(GetText("FriendMatchSearching"));
}

void MatchmakingPanel::Open(Progress progress, std::string_view titleKey, float delay) {
  progress_ = progress;
  LobbyFlags::Get().IsMatchmaking = true;
  LobbyFlags::Get().canSearchAgain = false;
  // A handshake or accept timeout left from an earlier search would otherwise fire into this one.
  CancelCalls();
  view_.Reset(titleKey, progress.onFriendmatch);

  lobby_.HideAccountSettings();
  lobby_.CanInteract = false;
  view_.SlideIn(delay);
}

void MatchmakingPanel::OpLeftEarly(EarlyEnd end) {
  // An accepted invitation has brought the player here, and matters more.
  if (Matching()) return;
  switch (end) {
    case EarlyEnd::OpponentLeft: ShowEnd(TextKey("OpRanAway"), TextKey("Ok")); break;
    case EarlyEnd::ILeft: ShowEnd(TextKey("IRanAway"), TextKey("YesCaps")); break;
    case EarlyEnd::ConnectionLost: ShowEnd(TextKey("MatchFailedDesc"), TextKey("Ok")); break;
  }
  view_.SlideIn();
  view_.StartPulse();
}

// The handshake.

void MatchmakingPanel::DelayedHandshake() {
  LobbyFlags::Get().IsMatchmaking = false;
  progress_.handShaking = true;
  // From here on the friend has come, so a later departure reads as the opponent running away and
  // not as a rejected invitation.
  progress_.waitingForFriend = false;
  After(kHandshake, kHandshakeDelay, [this] {
    progress_.sentHandshake = true;
    MultiplayerController::Instance().outbox.SendHandshake();
  });
}

void MatchmakingPanel::GetOpHandshake(const Handshake& opponent) {
  // Only the first handshake of a search shows the card. The exchange comes last, so one that
  // arrives while cancelling is not even recorded.
  if (!Matching() || progress_.cancelling || std::exchange(progress_.gotHandshake, true)) return;
  view_.ShowCard(opponent);
}

void MatchmakingPanel::ShowAddCurOpponentAsFriendButton() {
  if (progress_.handShaking && progress_.onFriendmatch) view_.ShowAddOpponent();
}

void MatchmakingPanel::AcceptPressed() {
  if (progress_.failed) return HideMatchmakingPanel();
  // An accept needs both introductions: ours goes out half a second after DelayedHandshake, and
  // the opponent's may come before or after that.
  const bool introduced = progress_.handShaking && progress_.sentHandshake && progress_.gotHandshake;
  if (!introduced || progress_.cancelling || std::exchange(progress_.sentAccept, true)) return;

  lobby_.CanInteract = false;
  lobby_.CanInteractAgain(kAcceptLockSeconds);
  view_.SetButton(TextKey("WaitingMatch"), /*ready=*/false);
  After(kAcceptTimeout, kAcceptTimeoutSeconds, [this] {
    // The failure first, or the room's own answer would blame the opponent.
    MatchmakingFailed();
    LeaveRoom();
    // MatchmakingFailed has already ended the matching, so a CancelMatchConfirm would return at
    // once and never clear the flag that LeaveRoom has just set.
    MultiplayerController::Instance().cancellingMatch = false;
  });
  MultiplayerController::Instance().AcceptMatch({*this, [this] { Cancel(kAcceptTimeout); }});
}

// Cancelling and failing.

void MatchmakingPanel::CancelPressed() {
  if (progress_.failed) return HideMatchmakingPanel();
  if (progress_.cancelling || !Matching()) return;
  view_.ShowCancelling();
  lobby_.CanInteract = false;
  // Set before leaving, so that CancelMatchConfirm takes the player's own branch even if it is
  // called from within LeaveRoom.
  progress_.cancelling = true;
  LeaveRoom();
}

void MatchmakingPanel::OnPause(bool paused) {
  if (!Matching()) return;
  if (!paused) return view_.HideCard();
  // Going to the background gives the match up. The exchange keeps the room from being left twice
  // when the player had already pressed cancel.
  if (!std::exchange(progress_.cancelling, true)) LeaveRoom();
}

void MatchmakingPanel::LeaveRoom() {
  MultiplayerController::Instance().cancellingMatch = true;
  progress_.onFriendmatch ? BackendFriendMatch::Instance().CancelMatchMaking()
                          : BackendManager::Instance().quickMatch.CancelMatchMaking();
}

void MatchmakingPanel::MatchmakingFailed() {
  if (!Matching()) return;
  EndMatching();
  ShowEnd(TextKey("MatchFailedDesc"), TextKey("Ok"));
}

void MatchmakingPanel::CancelMatchConfirm() {
  if (!Matching()) return;
  EndMatching();
  // EndMatching leaves cancelling, waitingForFriend and onFriendmatch alone, so they can still
  // tell why the match ended: without an own cancel it was the other side, and the popup stays up
  // to say so.
  if (!progress_.cancelling) {
    ShowEnd(progress_.waitingForFriend ? TextKey("InvitationRejectedTxt") : TextKey("OpRanAway"),
            TextKey("Ok"));
    return view_.StartPulse();
  }
  using enum Taxonomy::MatchType;
  AnalyticsManager::LogEvent(Event::Vs_Matchmaking_Finished,
                             {{EventProperty::Match_Type, progress_.onFriendmatch ? Friendmatch : Quickmatch},
                              {EventProperty::Status, ActionType::Cancelled}});
  HideMatchmakingPanel();
}

void MatchmakingPanel::EndMatching() {
  // With both flags down Matching() is false, which turns later news of the same room away in the
  // handlers that check it.
  progress_.handShaking = false;
  LobbyFlags::Get().IsMatchmaking = false;
  LobbyFlags::Get().canSearchAgain = true;
  MultiplayerController::Instance().cancellingMatch = false;
  Cancel(kHandshake);
  Cancel(kAcceptTimeout);
  view_.ClearSearch();
}

void MatchmakingPanel::ShowEnd(std::string_view statusKey, std::string_view buttonKey) {
  // From now on both the main and the cancel button only close the popup.
  progress_.failed = true;
  lobby_.CanInteract = true;
  view_.ShowEnd(statusKey, buttonKey);
}

void MatchmakingPanel::HideMatchmakingPanel() {
  CancelCalls();
  view_.SlideOut();
}

}  // namespace tavomi
