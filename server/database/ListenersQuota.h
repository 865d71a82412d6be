#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

namespace tavomi::server {

/// How many listeners each account and each network address holds, over all of their connections, so that
/// no one can make a write cost more than its share.
class ListenersQuota {
 public:
  void Limit(std::size_t perAccount, std::size_t perAddress) {
    perAccount_ = perAccount;
    perAddress_ = perAddress;
  }

  /// Whether one more is allowed for `account` (empty for nobody) at `address`.
  bool Admits(const std::string& account, const std::string& address) const {
    return Held(byAddress_, address) < perAddress_ &&
           (account.empty() || Held(byAccount_, account) < perAccount_);
  }
  void Add(const std::string& account, const std::string& address) {
    ++byAddress_[address];
    if (!account.empty()) ++byAccount_[account];
  }
  void Remove(const std::string& account, const std::string& address) {
    Release(byAddress_, address);
    if (!account.empty()) Release(byAccount_, account);
  }

 private:
  using Counts = std::unordered_map<std::string, std::size_t>;

  static std::size_t Held(const Counts& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
  }
  static void Release(Counts& counts, const std::string& key) {
    const auto found = counts.find(key);
    if (found != counts.end() && --found->second == 0) counts.erase(found);
  }

  std::size_t perAccount_ = 0;
  std::size_t perAddress_ = 0;
  Counts byAccount_;
  Counts byAddress_;
};

}  // namespace tavomi::server
