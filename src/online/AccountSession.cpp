/*
 * Keeps track of who is signed in and carries out sign-up, login, logout, mails and name changes.
 * The account service's state change, not the answer to a request, is what switches the user:
 * AuthStateChanged compares ids, forgets the old user and sets up the new one. The caller of a
 * login waits in MenuLoginCallback, which may be answered from here or, for a new account, by the
 * profile record. userId_ is the session's own idea of the user, and User yields an account only
 * while the service agrees with it.
 */
#include "online/AccountSession.h"

#include "core/text/LangManager.h"
#include "engine/base/Utf8.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/account/GameServicesAuth.h"
#include "online/base/Backend.h"
#include "online/ports/VersusLobby.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

constexpr float kLogoutDelay = 1;

Accounts& Auth() { return Platform::Get().online.GetAccounts(); }

bool IsName(const std::string& name) { return utf8::Length(name) > 2; }

/// The player reads the mails, and the pages that their links open, in the game's language.
std::string MailLanguage() { return std::string(InfoOf(LangManager::Lang()).iso); }

bool Succeeded(ServiceError error, const char* what) {
  backend::LogFailure(what)(error);
  return error == ServiceError::None;
}

}  // namespace

void AccountSession::Start() {
  // Picks up an account that is signed in already, for which no change would be reported later.
  AuthStateChanged(/*atStart=*/true);
  Auth().StateChanged.Connect(*this, [this] { AuthStateChanged(/*atStart=*/false); });
}

void AccountSession::SignUp(const std::string& email, const std::string& password, const std::string& name,
                            Answer answer) {
  if (email.empty() || password.empty() || name.empty()) return answer(false);
  // Marks the sign-in under way as a new account: SetUserListenersAndGetData takes the name from
  // here. It is cleared with the answer, so that a later login isn't mistaken for a sign-up.
  tempName_ = name;
  MenuLoginCallback = std::move(answer);
  Auth().SignUp(email, password, [=, this](ServiceError error) {
    tempName_.clear();
    if (error != ServiceError::AddressInUse) return OnSignInAnswered(error);
    // The address has an account, so the same email and password are tried as a login, with the
    // same caller waiting.
    Lobby()->SwappedSignForLog();
    Login(email, password, MenuLoginCallback);
  });
}

void AccountSession::Login(const std::string& email, const std::string& password, Answer answer) {
  if (email.empty() || password.empty()) return answer(false);
  MenuLoginCallback = std::move(answer);
  Auth().SignIn(email, password, [this](ServiceError error) { OnSignInAnswered(error); });
}

void AccountSession::LoginWithProvider(LoginProviderCode provider, Answer answer) {
  MenuLoginCallback = std::move(answer);
  // There is no other provider to sign in with.
  if (provider != LoginProviderCode::GameServices) return MenuLoginCallback.CallOnce(false);
  GetAuthForBackend([this](const std::string& code) {
    // An empty code means that the game services gave none, and the login ends there.
    if (code.empty()) return MenuLoginCallback.CallOnce(false);
    Auth().SignInWithAuthCode(code, [this](ServiceError error) { OnSignInAnswered(error); });
  });
}

void AccountSession::OnSignInAnswered(ServiceError error) {
  if (!Succeeded(error, "sign in")) return MenuLoginCallback.CallOnce(false);
  // A new account is answered for by its profile record; this one was signed in already.
  if (backend_.record.myUserNumber > 0) MenuLoginCallback.CallOnce(true);
}

void AccountSession::LogOut(Answer answer) {
  if (!SignedIn()) return answer(true);
  if (answer) MenuLoginCallback = std::move(answer);
  // The listeners are stopped at once, but signing off the presence waits a second. The account is
  // signed out only from the callback of that sign-off.
  BackendFriendMatch::Instance().invitations.StopInvitationListener();
  backend_.friends.StopCheckingAllFriendsPresence();
  After(kLogoutDelay, WhileSignedIn([this] { backend_.presence.SignOff(&SignOutNow); }));
}

void AccountSession::SignOutNow() { Auth().SignOut(); }

void AccountSession::SendVerificationMail(Callback<void(bool, const std::string&)> answer) {
  if (!User()) return answer(false, GetText("StatusNoUser"));
  if (User()->emailVerified) return answer(false, GetText("AlreadyConfirmedDesc"));
  Auth().SendVerificationMail(
      MailLanguage(),
      WhileSignedIn([this, answer = backend_.UntilReset(std::move(answer))](ServiceError error) {
        const bool sent = Succeeded(error, "send the verification mail");
        // Set before the signal, so that whoever hears it reads the new state.
        mailFailed_ = !sent;
        MailAnswered.Emit();
        answer(sent, sent ? GetText("SendConfirmMailSuccessDesc") : GetText("SendConfirmMailFailedDesc"));
      }));
}

void AccountSession::SendPasswordResetMail(const std::string& email, Answer answer) {
  // Only for a player who is signed out.
  if (SignedIn() || email.empty()) return answer(false);
  Auth().SendPasswordResetMail(email, MailLanguage(),
                               [answer = backend_.UntilReset(std::move(answer))](ServiceError error) {
                                 answer(Succeeded(error, "send the reset mail"));
                               });
}

void AccountSession::SetNewBackendAuthDisplayName(const std::string& name, Answer answer) {
  if (!SignedIn() || !IsName(name)) return answer(false);
  // Tested before the answer is moved away. A call without an answer comes from the session
  // itself, and then the name is not written to the database here.
  const bool byPlayer = static_cast<bool>(answer);
  const auto told = backend_.UntilReset(std::move(answer));
  Auth().SetDisplayName(name, WhileSignedIn([=, this](ServiceError error) {
                          if (!Succeeded(error, "change the name")) return told(false);
                          myDisplayname = name;
                          if (byPlayer) backend_.record.ChangeUserNameOnDatabase(name);
                          told(true);
                        }));
}

// Null while the service and this session disagree, as when the service has switched to another id
// that AuthStateChanged has not taken over yet. Callers have to test for it.
const Account* AccountSession::User() const {
  const std::optional<Account>& current = Auth().Current();
  return current && current->id == userId_ ? &*current : nullptr;
}

std::string AccountSession::GetCurrentUserMail() const { return User() ? User()->email : "-"; }

LoginProviderCode AccountSession::GetCurrentUserProvider() const {
  const bool linked = User() && std::ranges::count(User()->providers, kGameServicesProvider) > 0;
  return linked ? LoginProviderCode::GameServices : LoginProviderCode::Backend;
}

// An account made in this run of the game counts as confirmed even before its mail is, as does one
// linked to the game services.
bool AccountSession::IsUserConfirmed() const {
  return User() && (User()->emailVerified || std::ranges::count(accountsCreatedThisSession_, userId_) > 0 ||
                    GetCurrentUserProvider() == LoginProviderCode::GameServices);
}

// Answers at once from what is known, and asks the service for fresh data if that is a no. The
// callback is called only if a reload was started, and then tells whether the reload worked, not
// whether the user is confirmed.
bool AccountSession::IsUserConfirmed(Answer reloaded) {
  if (IsUserConfirmed()) return true;
  // One reload at a time: the flag comes back only with the answer.
  if (!SignedIn() || !std::exchange(canReload_, false)) return false;
  Auth().Reload([this, reloaded = backend_.UntilReset(std::move(reloaded))](ServiceError error) {
    canReload_ = true;
    reloaded(Succeeded(error, "reload the account"));
  });
  return false;
}

void AccountSession::AuthStateChanged(bool atStart) {
  const std::string currentId = Auth().Current() ? Auth().Current()->id : "";
  // A change that leaves the id the same is ignored. Going straight from one account to another
  // passes through both steps below: forget, then set up.
  if (currentId == userId_) return;
  // Must come before userId_ is overwritten, because the record is forgotten by the old id.
  if (SignedIn()) ForgetUser();
  userId_ = currentId;
  if (SignedIn()) return SetUserListenersAndGetData(atStart);

  // Copied first, so that it can still be called after the callbacks are reset.
  Answer waiting = MenuLoginCallback;
  backend_.ResetAllCallbacks();
  waiting ? waiting(false) : Lobby()->LogoutConfirmed();
}

void AccountSession::ForgetUser() {
  session_.Renew();
  mailFailed_ = false;
  myDisplayname.clear();
  backend_.record.Forget(userId_);
  backend_.friends.Forget();
  BackendFriendMatch::Instance().invitations.StopInvitationListener();
}

// The name comes from the sign-up, else from the account, else from the provider. userId_ must be
// set already, since User finds the account by it.
void AccountSession::SetUserListenersAndGetData(bool atStart) {
  if (!tempName_.empty()) {
    // Emptied as it is taken, so that the next user isn't treated as a new account.
    myDisplayname = std::exchange(tempName_, {});
    accountsCreatedThisSession_.push_back(userId_);
    SendVerificationMail();
    SetNewBackendAuthDisplayName(myDisplayname);
  } else if (myDisplayname = User()->displayName; myDisplayname.empty()) {
    myDisplayname = GetCurrentUserNameFromProvider();
    // At the start the game services have not signed in yet, and may still have a better name.
    if (!atStart) SetNewBackendAuthDisplayName(myDisplayname);
  }
  backend_.presence.SignOn();
  backend_.record.CheckIfCurrentUserExistsOnDB();
}

// A provider's name of one or two characters is passed over for the default, since
// SetNewBackendAuthDisplayName would refuse it.
std::string AccountSession::GetCurrentUserNameFromProvider() const {
  const std::optional<ServicesPlayer>& player = Platform::Get().online.GetGameServices().Player();
  const bool named = GetCurrentUserProvider() == LoginProviderCode::GameServices && player;
  return named && IsName(player->name) ? player->name : kDefaultName;
}

}  // namespace tavomi
