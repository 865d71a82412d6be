#include "core/network/NetworkWatch.h"

#include "engine/base/Log.h"
#include "platform/Platform.h"

namespace tavomi {
namespace {

constexpr std::string_view kPoll = "CheckIfNetworkChanged";
constexpr std::string_view kReconnect = "DelayedCheckConnection";
constexpr float kFirstPollSeconds = 5;
constexpr float kPollSeconds = 2;
constexpr float kReconnectSeconds = 10;
constexpr float kLostRoomSeconds = 15;

std::string_view NameOf(Reachability reachability) {
  constexpr std::array kNames{"NotReachable", "ViaCarrierDataNetwork", "ViaLocalAreaNetwork"};
  return kNames[static_cast<std::size_t>(reachability)];
}

Reachability DeviceReachability() { return Platform::Get().device.NetworkReachability(); }

}  // namespace

void NetworkWatch::StartNetworkChangeDetection() {
  curReachability_ = Reachability::NotReachable;
  StopNetworkChangeDetection();
  Every(kPoll, kFirstPollSeconds, kPollSeconds, [this] { CheckIfNetworkChanged(); });
}

void NetworkWatch::StopNetworkChangeDetection() { Cancel(kPoll); }

void NetworkWatch::CheckIfNetworkChanged() {
  const Reachability before = std::exchange(curReachability_, DeviceReachability());
  if (!std::exchange(ignoredFirstCheck_, true) || before == curReachability_) return;

  log::Debug("Network reachability changed from {} to {}", NameOf(before), NameOf(curReachability_));
  Cancel(kReconnect);
  if (IsNetworkReachable() && forceReconnection) {
    After(kReconnect, kReconnectSeconds, [this] { DelayedCheckConnection(); });
  }
}

void NetworkWatch::DelayedCheckConnection() {
  if (DeviceReachability() != Reachability::NotReachable) RefreshDue.Emit();
}

void NetworkWatch::ResetLostRoomConnection() {
  After("SetLostConnectionFalse", kLostRoomSeconds, [this] { LostRoomConnectionExpired.Emit(); });
}

}  // namespace tavomi
