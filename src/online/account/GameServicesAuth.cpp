#include "online/account/GameServicesAuth.h"

#include "platform/Platform.h"

namespace tavomi {

void GetAuthForBackend(std::function<void(const std::string& code)> done) {
  GameServices& services = Platform::Get().online.GetGameServices();
  const auto requestCode = [&services, done = std::move(done)](bool signedIn) {
    if (!signedIn) return done("");
    services.RequestAuthCode([done](ServiceError, const std::string& code) { done(code); });
  };
  if (services.Player()) return requestCode(true);
  services.SignIn(requestCode);
}

}  // namespace tavomi
