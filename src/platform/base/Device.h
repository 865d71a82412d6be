#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavomi {

enum class Reachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// Answers to give in place of the machine's own. Those left empty come from the machine.
struct DeviceOverrides {
  std::function<std::int64_t()> millisecondsSinceBoot;
  std::function<std::int64_t()> utcMilliseconds;
  std::function<Reachability()> reachability;
  std::string locale;
};

/// Whether the text is an http or https address.
bool IsWebAddress(std::string_view address);

/// The machine that the game runs on: its clocks, language, network and browser.
class Device {
 public:
  /// With `recordUrls`, addresses are only noted in OpenedUrls().
  Device(DeviceOverrides overrides, bool recordUrls);

  /// Goes on while the machine is suspended, and the player cannot set it.
  std::int64_t MillisecondsSinceBoot() const;
  /// Since 1970, by the clock that the player can set.
  std::int64_t UtcMilliseconds() const;

  /// The user's language, as a locale's name such as "pt_BR.UTF-8".
  std::string Locale() const;

  /// A machine with only loopback counts as reachable, since the server may run on it.
  Reachability NetworkReachability() const;
  void OverrideReachability(Reachability answer) {
    overrides_.reachability = [answer] { return answer; };
  }

  /// Hands an http, https or mailto address to the desktop. False for any other, and when that fails.
  bool OpenUrl(const std::string& address);
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  DeviceOverrides overrides_;
  bool recordUrls_;
  std::vector<std::string> openedUrls_;
};

}  // namespace tavomi
