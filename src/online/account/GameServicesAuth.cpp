#include "online/account/GameServicesAuth.h"

#include "core/analytics/AnalyticsManager.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

using Taxonomy::ActionType;
using Taxonomy::AuthProvider;

bool signingIn = false;

GameServices& Services() { return Platform::Get().online.GetGameServices(); }

/// Starts `signIn` unless a sign-in is needless or runs already, and tells the analytics of both ends.
bool BeginSignIn(void (GameServices::*signIn)(std::function<void(bool)>), std::function<void(bool)> done) {
  GameServices& services = Services();
  if (services.Player() || signingIn) return false;
  signingIn = true;
  AnalyticsManager::LogEvent(Event::Social_Login_Started,
                             {{EventProperty::Provider, AuthProvider::GameServices}});
  (services.*signIn)([done = std::move(done)](bool signedIn) {
    signingIn = false;
    AnalyticsManager::LogEvent(
        Event::Social_Login_Finished,
        {{EventProperty::Provider, AuthProvider::GameServices},
         {EventProperty::Status, signedIn ? ActionType::Success : ActionType::Failed}});
    if (done) done(signedIn);
  });
  return true;
}

}  // namespace

void GetAuthForBackend(std::function<void(const std::string& code)> done) {
  GameServices& services = Services();
  const auto requestCode = [&services, done = std::move(done)](bool signedIn) {
    if (!signedIn) return done("");
    services.RequestAuthCode([done](ServiceError, const std::string& code) { done(code); });
  };
  if (services.Player()) return requestCode(true);
  services.SignIn(requestCode);
}

void TrySilentSignIn() {
  if (Services().Supported()) BeginSignIn(&GameServices::SignInSilently, {});
}

void SocialSignIn(std::function<void(bool signedIn)> done) {
  if (!Services().Supported()) {
    if (done) done(false);
    return;
  }
  BeginSignIn(&GameServices::SignIn, std::move(done));
}

}  // namespace tavomi
