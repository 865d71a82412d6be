/*
 * Runs signing in and out, and opens and closes the account surfaces around it. Login, SignUp and
 * LoginWithGameServices pass through Begin, which locks the lobby and hands out the callback; the
 * answer arrives in BackendLoginCallback, which unlocks the lobby, follows up on success or
 * failure and swaps the header. An action stored by AskForLogin waits until then. Signing out goes
 * from LogoutUser to LogoutConfirmed, which resets the friends side and the header.
 */
#include "versus/lobby/account/AccountPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "online/BackendManager.h"
#include "versus/lobby/account/AccountFacts.h"
#include "versus/lobby/base/FriendsDrawer.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

AnalyticsManager::Property Provider(bool gameServices) {
  using enum Taxonomy::AuthProvider;
  return {EventProperty::Provider, gameServices ? GameServices : Backend};
}

}  // namespace

AccountPanel::AccountPanel(LobbyPanels& lobby)
    : header(lobby),
      providers(lobby),
      login(lobby),
      reset(lobby),
      settings(lobby),
      rename(lobby),
      confirm(lobby),
      lobby_(lobby),
      error_(lobby, "LoginError", GetText("LoginErrorTitle"), palette::kRed, "lobby/unplugged"),
      idInfo_(lobby, "IdInfo", GetText("IdDescPanelTitle"), palette::kViolet, "lobby/id-card") {}

void AccountPanel::Start() {
  const bool signedIn = MyAccount().SignedIn();
  state_ = signedIn ? State::SignedIn : State::SignedOut;
  header.SwapLoginAndInfo();
  FriendList& friends = BackendManager::Instance().friends;
  // The friend list belongs to BackendManager, not to this lobby, so it may already be loaded from
  // an earlier visit.
  if (signedIn && !friends.IsLoaded()) friends.LoadFriendList();
}

// Signing in.

void AccountPanel::AskForLogin(AfterLogin action) {
  // Kept until an answer comes in; OnSignedIn carries it out.
  actionAfterLogin_ = action;
  login.ShowTavomiLoginPanel(/*overrideInteract=*/true);
}

// Called while the arguments of a sign-in call are being made, so the state, the request and the
// lock are set before that call starts, even if its answer comes from inside it.
Callback<void(bool)> AccountPanel::Begin(Request request) {
  state_ = State::SigningIn;
  request_ = request;
  lobby_.CanInteract = false;
  if (request == Request::SignUp) {
    AnalyticsManager::LogEvent(Event::Create_Tavomi_Account_Started);
  } else {
    AnalyticsManager::LogEvent(Event::Versus_Login_Started, {Provider(request == Request::GameServices)});
  }
  return {*this, [this](bool success) { BackendLoginCallback(success); }};
}

void AccountPanel::LoginWithGameServices() {
  if (!lobby_.CanInteract || !CanSignIn()) return;
  AudioManager::AudioTouch();
  providers.ShowProviderLoginAnim(true);
  MyAccount().LoginWithProvider(LoginProviderCode::GameServices, Begin(Request::GameServices));
}

void AccountPanel::Login(const std::string& mail, const std::string& password) {
  MyAccount().Login(mail, password, Begin(Request::Login));
}

void AccountPanel::SignUp(const std::string& mail, const std::string& password, const std::string& name) {
  MyAccount().SignUp(mail, password, name, Begin(Request::SignUp));
}

void AccountPanel::BackendLoginCallback(bool success) {
  const AnalyticsManager::Property status{EventProperty::Status,
                                          success ? ActionType::Success : ActionType::Failed};
  if (request_ == Request::SignUp) {
    AnalyticsManager::LogEvent(Event::Create_Tavomi_Account_Finished, {status});
  } else {
    AnalyticsManager::LogEvent(Event::Versus_Login_Finished,
                               {status, Provider(request_ == Request::GameServices)});
  }
  state_ = success ? State::SignedIn : State::SignedOut;
  // Unlocked before the follow-ups, so that the panels they open do not meet a locked lobby.
  lobby_.CanInteract = true;
  login.OnAnswered(success);
  success ? OnSignedIn() : OnSignInFailed();
  // Must come after OnSignedIn, which reads the action. It also runs after a failure, so a later
  // login from the header does not start a match that was asked for earlier.
  ForgetActionAfterLogin();
  header.StartLoginAndInfoSwap();
}

void AccountPanel::OnSignedIn() {
  // Copied before the panels hide, so nothing done in hiding them can change what follows.
  const AfterLogin action = actionAfterLogin_;
  providers.Hide();
  // A new account goes to the mail confirmation instead of the stored action: signing up after a
  // quick-match press does not start the search.
  if (request_ == Request::SignUp)
    return login.Hide([this] { confirm.ShowConfirmMailAfterAccountCreation(); });
  login.Hide();
  if (action == AfterLogin::Quickmatch) lobby_.QuickmatchIfAlive();
  if (action == AfterLogin::FriendsPanel) lobby_.Friends().ShowFriendsPanel(/*overrideInteract=*/true);
}

void AccountPanel::OnSignInFailed() {
  lobby_.Friends().contents->UserLogout();
  // A failed login or sign-up leaves the login panel in charge, which has already been told
  // through OnAnswered. Only game services need their animation stopped and the error panel shown.
  if (request_ != Request::GameServices) return;
  providers.ShowProviderLoginAnim(false);
  ShowProviderLoginErrorPanel();
}

// Signing out.

void AccountPanel::LogoutUser() {
  // LogoutUser moves the state to SigningOut, so a second tap fails the first test while the
  // answer is pending.
  if (state_ != State::SignedIn || !lobby_.CanInteract || lobby_.MatchmakingUp()) return;
  state_ = State::SigningOut;
  AudioManager::AudioTouch();
  // Read before LogOut, while the session still has the provider that the event should name.
  const bool gameServices = MyAccount().GetCurrentUserProvider() == LoginProviderCode::GameServices;
  AnalyticsManager::LogEvent(Event::Versus_Logout, {Provider(gameServices)});
  // The answer says whether somebody is signed in, not whether it has worked.
  MyAccount().LogOut({*this, [this](bool) { LogoutConfirmed(); }});
}

// Also reached through VersusMenuManager::LogoutConfirmed, so it cannot count on LogoutUser having
// run first.
void AccountPanel::LogoutConfirmed() {
  state_ = State::SignedOut;
  lobby_.Friends().HideFriendsPanel(/*overrideInteract=*/true);
  lobby_.Friends().contents->UserLogout();
  settings.Hide();
  header.StartLoginAndInfoSwap();
}

// The surfaces.

void AccountPanel::ShowPlayerSettings() {
  if (!lobby_.CanInteract || lobby_.MatchmakingUp()) return;
  // The same button closes the settings again if they are open.
  if (settings.IsUp()) return settings.Hide();
  MyAccount().SignedIn() ? settings.Show() : providers.ShowBackendLoginPanel();
}

void AccountPanel::ShowIdInfoPanel() {
  if (!lobby_.CanInteract || lobby_.MatchmakingUp()) return;
  // Once the settings have gone it calls itself, so the checks above run again: the lobby may have
  // been locked in the meantime.
  if (settings.IsUp()) return settings.Hide([this] { ShowIdInfoPanel(); });
  idInfo_.Show(GetText("IdDescPanelDesc"));
  AnalyticsManager::LogEvent(Event::Question_Mark_Info_Panel,
                             {{EventProperty::Info_Type, Taxonomy::QuestionMarkInfoType::Versus_ID}});
}

void AccountPanel::ShowProviderLoginErrorPanel(const std::string& extraLine) {
  error_.Show(GetText("MatchFailedDesc") + (extraLine.empty() ? "" : "\n" + extraLine));
}

bool AccountPanel::AnyPanelUp() const {
  // Names the same eight surfaces as CloseTopmost. A new one belongs in both, or the title would
  // not count as covered while it is up.
  return error_.IsUp() || reset.IsUp() || login.IsUp() || providers.IsUp() || settings.IsUp() ||
         rename.IsUp() || confirm.IsUp() || idInfo_.IsUp();
}

// Tries the surfaces in order of precedence and stops at the first that is up: with error_ and
// login both open, one call closes error_ and the next closes login. Settings and rename react
// only to the key, so a tap on the input blocker passes them by. The result tells the caller
// whether the press was used up.
bool AccountPanel::CloseTopmost(bool byKey) {
  const auto close = [](auto& surface) {
    if (!surface.IsUp()) return false;
    surface.Close();
    return true;
  };
  return close(error_) || close(reset) || close(login) || close(providers) ||
         (byKey && (close(settings) || close(rename))) || close(confirm) || close(idInfo_);
}

}  // namespace tavomi
