#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Signal.h"

namespace tavomi {

enum class AdKind { Rewarded, Interstitial };

/// One loaded ad, which can be shown once. The app is paused while it is on screen, and its events come in
/// the order opened, rewarded, closed.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  Signal<> Opened, Rewarded, Closed, FailedToShow;
};

/// An ad network. Every answer and event arrives on the main thread, in a later frame.
class AdService {
 public:
  /// The ad, or none and the reason.
  using Loaded = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  virtual ~AdService() = default;

  /// Answers with the state of its adapters, for the log.
  virtual void Initialize(bool underAgeOfConsent, std::function<void(std::string state)> done) = 0;
  virtual void Load(AdKind kind, const std::string& adUnit, Loaded done) = 0;
};

}  // namespace tavomi
