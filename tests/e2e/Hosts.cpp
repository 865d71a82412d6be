#include "e2e/Hosts.h"

namespace tavomi::test {
namespace {

Cluster::Settings SettingsFor(bool balanced) {
  if (!balanced) return {};
  return {.arguments = {"--silence-seconds", "4", "--proxy-protocol"}};
}

}  // namespace

Hosts::Hosts(bool balanced) : servers_(SettingsFor(balanced)) {
  if (!balanced) return;
  constexpr auto kInOrder = Haproxy::Balance::InOrder;
  annsBalancer_.emplace(std::vector{Anns().Port(), servers_[2].Port()}, false, kInOrder);
  bobsBalancer_.emplace(std::vector{Bobs().Port(), servers_[2].Port()}, false, kInOrder);
}

}  // namespace tavomi::test
