/*
 * Joins the lobby's panels into one scene and decides which of them gets a press. The constructor
 * connects the lobby and adds the page; OnFirstFrame then starts the panels and acts on the flags
 * left by the last scene. CanInteract is the gate they share: while it is false, button presses,
 * blocker taps and going back are ignored. Going back closes one open surface at a time, and the
 * page is left only when nothing was there to close.
 */
#include "versus/lobby/VersusMenuManager.h"

#include "core/audio/AudioManager.h"
#include "engine/time/Time.h"
#include "online/BackendManager.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

/// The buttons' slide out ends a little before.
constexpr float kExitSeconds = 0.6f;

}  // namespace

VersusMenuManager& VersusMenuManager::Create() { return CreateScreen().Add<VersusMenuManager>(); }

VersusMenuManager* VersusMenuManager::Instance() {
  // Casting a null pointer gives null as well, so an empty port and a lobby of another type look
  // the same to callers.
  return dynamic_cast<VersusMenuManager*>(Lobby().operator->());
}

VersusMenuManager::VersusMenuManager() {
  // An invitation may have been accepted over a paused match.
  Time::SetScale(1);
  Lobby().Connect(*this);
  InputBlocker.OnClick([this] { InputBlockerTouched(); });
  AddMenuPage(canvas, GetText("MenuBtnVersus"), palette::kBlue, *this, [this](bool androidBack) {
    // Asking has effects: a false answer may mean that this press was spent on closing a panel.
    if (!CanGoBack(androidBack)) return PageExit::Staying();
    AnimSceneOut();
    return PageExit::Leaving(kExitSeconds);
  });
  TitleState::Get().isCovered = {*this, [this] { return !TitleVisible(); }};
}

void VersusMenuManager::OnFirstFrame() {
  menu.AnimIn();
  lives.Start();
  account.Start();
  subscription.Start();
  // Comes last because it can open the matchmaking panel at once, through starter.
  TakeOverFromLastScene();
}

void VersusMenuManager::TakeOverFromLastScene() {
  LobbyFlags& flags = LobbyFlags::Get();
  // These flags are cleared even if they are not acted on. With WillAutoMatch and IleftMidMatch
  // both set, the new match wins and the notice is dropped rather than shown on the next visit.
  const bool opLeft = std::exchange(flags.WarnOpLeft, false);
  const bool iLeft = std::exchange(flags.IleftMidMatch, false);
  const bool lostConnection = std::exchange(flags.IlostConnectionMidMatch, false);
  if (std::exchange(flags.WillAutoMatch, false)) {
    CanInteract = false;
    After(kEntranceSeconds, [this] {
      // Must come first, since BtnSelected returns at once while CanInteract is false.
      CanInteract = true;
      BtnSelected(LobbyButton::QuickMatch);
    });
  } else if (opLeft || iLeft || lostConnection) {
    using enum MatchmakingPanel::EarlyEnd;
    CanInteract = false;
    // The reason is chosen now and captured by value. A lost connection outranks the player's own
    // leaving, which outranks the opponent's.
    After(kEntranceSeconds, [this, end = lostConnection ? ConnectionLost
                                         : iLeft        ? ILeft
                                                        : OpponentLeft] { matchmaking.OpLeftEarly(end); });
  }

  if (std::exchange(flags.friendMatchAfterSceneLoad, false)) {
    starter.TryJoinFriendRoom();
  } else if (std::exchange(flags.invitationInBackgroundAccepted, false)) {
    starter.ShowStatusPanelForBackgroundRoom();
  }
}

void VersusMenuManager::OnPause(bool paused) {
  matchmaking.OnPause(paused);
  if (!paused) lives.OnResume();
}

void VersusMenuManager::BtnSelected(LobbyButton btn) {
  if (!CanInteract) return;
  switch (btn) {
    case LobbyButton::Bets: menu.StepBets(); break;
    case LobbyButton::Badges: menu.StepBadges(); break;
    case LobbyButton::QuickMatch: starter.QuickmatchPressed(); break;
    case LobbyButton::FriendMatch:
      BackendManager::Instance().account.SignedIn() ? friends.ShowFriendsPanel(true)
                                                    : account.AskForLogin(AfterLogin::FriendsPanel);
      break;
    case LobbyButton::Accept: matchmaking.AcceptPressed(); break;
    case LobbyButton::Cancel: matchmaking.CancelPressed(); break;
  }
  // Played after the switch, so that a sound started by one of the branches takes precedence over
  // the plain touch.
  AudioManager::AudioTouch(/*OnlyIfNoOtherAFX=*/true);
}

// What the online services tell.

bool VersusMenuManager::FriendPresenceChangedWhileOnFriendPanel(const FriendReference& changed) {
  if (!matchmaking.AddingFriendAtHandshake()) friends.contents->FriendPresenceChanged(changed);
  return friends.IsUp() || Matching();
}

// Closing and leaving.

void VersusMenuManager::InputBlockerTouched() {
  // The chain stops at the first surface that closes, so a tap closes one at most. Because byKey
  // is false, the settings and rename panels stay open.
  if (CanInteract && !matchmaking.IsUp() && !subscription.CloseTopmost())
    account.CloseTopmost(/*byKey=*/false);
}

bool VersusMenuManager::TitleVisible() const {
  return !account.AnyPanelUp() && !friends.IsUp() && !subscription.IsUp() && !matchmaking.IsUp();
}

bool VersusMenuManager::CanGoBack(bool androidBack) {
  if (!CanInteract || matchmaking.IsUp() || account.CloseTopmost(/*byKey=*/true)) return false;
  // With the friends drawer down, the page may be left only if the subscription side had nothing
  // to close. With it up the answer is always false, and just the Android key hides it.
  if (!friends.IsUp()) return !subscription.CloseTopmost();
  if (androidBack) friends.HideFriendsPanel(false);
  return false;
}

void VersusMenuManager::AnimSceneOut() {
  CanInteract = false;
  menu.AnimOut();
  lives.AnimOut();
  account.header.SlideOut();
}

}  // namespace tavomi
