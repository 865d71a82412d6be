#include "online/account/GameServicesAuth.h"

#include "online/services/GameServicesLink.h"

namespace tavomi {

void GetAuthForBackend(std::function<void(const std::string& code)> done) {
  GameServicesLink::Instance().GetAuthForBackend(std::move(done));
}

}  // namespace tavomi
