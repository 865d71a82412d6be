#include "server/base/Pacing.h"

#include <algorithm>
#include <vector>

namespace tavomi::server {

double Pacing::Owed(Debt& debt, Clock::time_point now) const {
  const std::chrono::duration<double> since = now - debt.counted;
  if (since.count() <= 0) return debt.owed;
  debt.owed = std::max(0.0, debt.owed - since.count() * perSecond_);
  debt.counted = now;
  return debt.owed;
}

bool Pacing::Owes(const std::string& address, Clock::time_point now) {
  const auto found = debts_.find(address);
  return found != debts_.end() && (!found->second.held.empty() || Owed(found->second, now) > perSecond_);
}

void Pacing::Charge(const std::string& address, std::int64_t events, Clock::time_point now) {
  if (events <= 0) return;
  Debt& debt = debts_[address];
  debt.owed = Owed(debt, now) + static_cast<double>(events);
}

void Pacing::Hold(const std::string& address, std::function<void()> resume) {
  debts_[address].held.push_back(std::move(resume));
}

void Pacing::Pump(Clock::time_point now) {
  // One at a time, as each may spend again; and what is resumed may be held again, which changes the map.
  std::vector<std::string> addresses;
  for (const auto& [address, debt] : debts_) addresses.push_back(address);
  for (const std::string& address : addresses) {
    for (auto debt = debts_.find(address); debt != debts_.end(); debt = debts_.find(address)) {
      const bool owes = Owed(debt->second, now) > perSecond_;
      if (owes || debt->second.held.empty()) {
        if (debt->second.owed == 0 && debt->second.held.empty()) debts_.erase(debt);
        break;
      }
      const auto resume = std::move(debt->second.held.front());
      debt->second.held.pop_front();
      resume();
    }
  }
}

}  // namespace tavomi::server
