/*
 * Takes quick-match presses and friend invitations through their checks and on to
 * MultiplayerController or BackendFriendMatch. The quick path runs from QuickmatchPressed through
 * QuickmatchIfAlive to StartQuickmatchSearch, and a finished login re-enters it at the middle
 * step. Creating a room for a friend goes through BeginFriendRoom, whichever button asked for it.
 * The two background-room methods test nothing, as they pick up a challenge that is already under
 * way.
 */
#include "versus/lobby/MatchStarter.h"

#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "versus/lobby/VersusMenuManager.h"

namespace tavomi {
namespace {

constexpr float kQuickmatchLockSeconds = 0.4f;

bool SignedIn() { return BackendManager::Instance().account.SignedIn(); }
bool BarIsChallenging() { return BackendFriendMatch::Instance().CreatingRoomWhileOnBackgroundRoom(); }

}  // namespace

// Quick matches.

void MatchStarter::QuickmatchPressed() {
  // The lock comes before the checks, so even a press that is then refused keeps BtnSelected from
  // taking another one straight away.
  lobby_.CanInteract = false;
  lobby_.CanInteractAgain(kQuickmatchLockSeconds);
  if (!LobbyFlags::Get().canSearchAgain) return;
  // AfterLogin::Quickmatch makes the account panel call QuickmatchIfAlive after a successful
  // login, so lives are tested for the account that has just signed in.
  SignedIn() ? QuickmatchIfAlive() : lobby_.account.AskForLogin(AfterLogin::Quickmatch);
}

void MatchStarter::QuickmatchIfAlive() {
  Data().UserHasLives() ? StartQuickmatchSearch() : lobby_.subscription.WarnUserNoLives();
}

void MatchStarter::StartQuickmatchSearch() {
  if (LobbyFlags::Get().IsMatchmaking) return;
  if (BarIsChallenging()) return log::Debug("No quick match while a friend is being challenged");
  const VariationSearch search = lobby_.menu.Search();
  lobby_.matchmaking.OpenForQuickmatch();
  MultiplayerController& controller = MultiplayerController::Instance();
  // The list is empty when neither preference is Any; then just the primary variation will do.
  search.list.empty() ? controller.StartMatchMaking(search.primary)
                      : controller.StartMatchMaking(search.list);
}

// Friend matches.

bool MatchStarter::MayPlayFriend() {
  if (!SignedIn()) {
    lobby_.account.login.ShowTavomiLoginPanel(false);
  } else if (!Data().UserHasLives()) {
    lobby_.subscription.WarnUserNoLives();
  }
  // Tested afresh, apart from the branches above. With neither login nor lives, only the login
  // panel opens.
  return SignedIn() && Data().UserHasLives();
}

bool MatchStarter::BeginFriendRoom() {
  // The order matters because MayPlayFriend can open a panel: during a match it is not reached,
  // while a signed-out player gets the login panel even if a challenge is under way.
  if (lobby_.Matching() || !MayPlayFriend() || BarIsChallenging()) return false;
  MultiplayerController::Instance().cancellingMatch = false;
  lobby_.matchmaking.CallFriendsCo(/*waitingForFriend=*/true);
  return true;
}

void MatchStarter::TryCreateFriendRoom() {
  if (BeginFriendRoom()) lobby_.friends.contents->InviteFriendToPlay();
}

void MatchStarter::CreateRoomFromInvitationBar(const std::string& friendId) {
  if (BeginFriendRoom()) BackendFriendMatch::Instance().CreateNewRoomFromBtn(friendId);
}

void MatchStarter::TryJoinFriendRoom() {
  if (!MayPlayFriend()) return;
  lobby_.matchmaking.CallFriendsCo(/*waitingForFriend=*/false);
  BackendFriendMatch::Instance().JoinFriendRoom();
}

void MatchStarter::ShowStatusPanelForBackgroundRoom() {
  lobby_.matchmaking.CallFriendsCo(/*waitingForFriend=*/false);
  MultiplayerController& controller = MultiplayerController::Instance();
  controller.OnRoomConnected(true);
  // Reading the flag also clears it, so the stored handshake is fetched once and not again on a
  // later visit.
  if (std::exchange(LobbyFlags::Get().gotOpHandshakeInOtherScene, false)) {
    controller.RetrieveOphandshakeDataAfterSceneLoad();
  }
}

void MatchStarter::ShowMatchPanelForBackgroundRoomOnSceneLoad() {
  lobby_.matchmaking.CallFriendsCo(/*waitingForFriend=*/true, VersusMenuManager::kEntranceSeconds);
}

}  // namespace tavomi
