/*
 * Passes the request for a backend sign-in code on to the game services link.
 */
#include "online/account/GameServicesAuth.h"

#include "online/services/GameServicesLink.h"

namespace tavomi {

void GetAuthForBackend(const std::function<void(const std::string& code)>& done) {
  GameServicesLink::Instance().GetAuthForBackend(done);
}

}  // namespace tavomi
