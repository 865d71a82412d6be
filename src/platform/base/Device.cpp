/*
 * Answers questions about the machine, each from its override if there is one and otherwise from
 * the system, and passes addresses to the desktop. OpenUrl checks an address before it is recorded
 * or given to another program, so both ways accept the same ones.
 */
#include "platform/base/Device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "engine/base/Log.h"

namespace tavomi {
namespace {

std::int64_t MillisecondsOn(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000;
}

std::string_view FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HasBlankOrControl(std::string_view text) {
  // As unsigned char, the bytes of UTF-8 letters outside ASCII lie above 0x7f; as a signed char
  // they would be negative and count as control characters.
  return std::ranges::any_of(text, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

// True means only that xdg-open was started, as its exit status is not looked at. The address is a
// copy because the argument list needs writable characters.
bool StartDesktopOpener(std::string address) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace

bool IsWebAddress(std::string_view address) {
  return (address.starts_with("http://") || address.starts_with("https://")) && !HasBlankOrControl(address);
}

Device::Device(DeviceOverrides overrides, bool recordUrls)
    : overrides_(std::move(overrides)), recordUrls_(recordUrls) {}

std::int64_t Device::MillisecondsSinceBoot() const {
  return overrides_.millisecondsSinceBoot ? overrides_.millisecondsSinceBoot()
                                          : MillisecondsOn(CLOCK_BOOTTIME);
}

std::int64_t Device::UtcMilliseconds() const {
  return overrides_.utcMilliseconds ? overrides_.utcMilliseconds() : MillisecondsOn(CLOCK_REALTIME);
}

std::string Device::Locale() const {
  if (!overrides_.locale.empty()) return overrides_.locale;
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view choices = FromEnvironment(variable);
    // The first choice of a list counts: pt_BR:pt:en gives pt_BR. Without a colon, find returns
    // npos and the whole text is taken.
    if (!choices.empty()) return std::string(choices.substr(0, choices.find(':')));
  }
  return "C";
}

Reachability Device::NetworkReachability() const {
  if (overrides_.reachability) return overrides_.reachability();

  ifaddrs* first = nullptr;
  // Where a sandbox hides the interfaces, let the requests find out.
  if (getifaddrs(&first) != 0) return Reachability::ViaLocalAreaNetwork;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

  bool loopback = false;
  bool modem = false;
  // An interface that is neither loopback nor modem decides at once; those two are only noted,
  // because a better one may follow in the list.
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    // Skips entries that are not running or hold no IP address; ifa_addr may even be null.
    if (!(entry->ifa_flags & IFF_RUNNING) || (family != AF_INET && family != AF_INET6)) continue;
    if (entry->ifa_flags & IFF_LOOPBACK)
      loopback = true;
    else if (std::string_view(entry->ifa_name).starts_with("ww"))
      modem = true;
    else
      return Reachability::ViaLocalAreaNetwork;
  }
  if (modem) return Reachability::ViaCarrierDataNetwork;
  return loopback ? Reachability::ViaLocalAreaNetwork : Reachability::NotReachable;
}

bool Device::OpenUrl(const std::string& address) {
  const bool isMail = address.starts_with("mailto:") && !HasBlankOrControl(address);
  if (!isMail && !IsWebAddress(address)) {
    log::Warning("Refused to open the address {}", address);
    return false;
  }
  if (recordUrls_) {
    openedUrls_.push_back(address);
    return true;
  }
  if (StartDesktopOpener(address)) return true;
  log::Warning("Could not start xdg-open for {}", address);
  return false;
}

}  // namespace tavomi
