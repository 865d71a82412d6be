#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "versus/lobby/account/AccountHeader.h"
#include "versus/lobby/account/BackendLoginCanvas.h"
#include "versus/lobby/account/ChangeUsernamePanel.h"
#include "versus/lobby/account/ConfirmAccountPanel.h"
#include "versus/lobby/account/LoginMessages.h"
#include "versus/lobby/account/NoticePanel.h"
#include "versus/lobby/account/PlayerSettings.h"
#include "versus/lobby/account/ResetPasswordPanel.h"
#include "versus/lobby/account/TavomiLoginPanel.h"

namespace tavomi {

/// What the lobby resumes after a login that it asked for.
enum class AfterLogin { Nothing = 0, Quickmatch = 1, FriendsPanel = 2 };

/// The account half of the lobby: it signs the player in and out, and owns the surfaces for that.
class AccountPanel : public Tracked {
 public:
  explicit AccountPanel(LobbyPanels& lobby);

  void Start();

  /// Nobody is signed in, and no sign-in runs.
  bool CanSignIn() const { return state_ == State::SignedOut; }
  void AskForLogin(AfterLogin action);
  /// A login surface was closed.
  void ForgetActionAfterLogin() { actionAfterLogin_ = AfterLogin::Nothing; }

  void LoginWithGameServices();
  void Login(const std::string& mail, const std::string& password);
  void SignUp(const std::string& mail, const std::string& password, const std::string& name);
  void SwappedSignForLog() { request_ = Request::Login; }
  void LogoutUser();
  void LogoutConfirmed();

  /// The header's account button: opens or closes the settings, or offers the ways to sign in.
  void ShowPlayerSettings();
  void ShowIdInfoPanel();
  void ShowProviderLoginErrorPanel(const std::string& extraLine = {});

  bool AnyPanelUp() const;
  /// Says whether it closed one. The settings and the new name's form close only by the back key.
  bool CloseTopmost(bool byKey);

  LoginMessages messages;
  AccountHeader header;
  BackendLoginCanvas providers;
  TavomiLoginPanel login;
  ResetPasswordPanel reset;
  PlayerSettings settings;
  ChangeUsernamePanel rename;
  ConfirmAccountPanel confirm;

 private:
  enum class State { SignedOut, SigningIn, SignedIn, SigningOut };
  enum class Request { GameServices, Login, SignUp };

  /// Gives what the backend is to answer through.
  Callback<void(bool)> Begin(Request request);
  void BackendLoginCallback(bool success);
  void OnSignedIn();
  void OnSignInFailed();

  LobbyPanels& lobby_;
  NoticePanel error_, idInfo_;
  State state_ = State::SignedOut;
  Request request_ = Request::Login;
  AfterLogin actionAfterLogin_ = AfterLogin::Nothing;
};

}  // namespace tavomi
