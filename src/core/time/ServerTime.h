#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "core/time/Stamps.h"
#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

struct HttpResponse;

/// The time of day, proof against a changed device clock: one answer from the server, carried forward by
/// the boot clock for the rest of the process.
class ServerTime : public Actor {
 public:
  /// Asks the server, unless a request is under way.
  void GetTavomiServerDay();

  /// The server's time is known.
  bool GotConnection() const { return anchor_.has_value(); }
  /// A request has ended, with or without a time.
  bool GotDay() const { return gotDay_; }
  /// The server could not be reached, and has given no time since.
  bool InOfflineMode() const { return inOfflineMode_; }
  bool WaitingStampResponse() const { return waitingStampResponse_; }

  /// Milliseconds since 1970. Without the server's time it follows the device's clock.
  std::int64_t GetCurUnixStamp() const;
  /// Seconds since 1970, or -1 without the server's time.
  std::int64_t GetCurTimestamp() const;
  /// Until 23:59:59 UTC; zero without the server's time.
  std::chrono::seconds GetSpanForNextDay() const;

  /// Refreshes the two fields below.
  int UpdateAndGetCurDay();
  int CurDay = 0;  ///< Of the year, from 1.
  int CurYear = 0;

  /// The server has answered. "lastServerStamp" still tells whether it ever did before.
  Signal<> TimeArrived;
  Signal<> WentOffline;
  /// The first request of the process has ended, with or without a time.
  Signal<> FirstRequestEnded;

 private:
  struct Anchor {
    std::int64_t serverMilliseconds;
    std::int64_t bootSeconds;
  };

  Routine SendRequest();
  void OnAnswer(const HttpResponse& response);

  std::optional<Anchor> anchor_;
  bool gotDay_ = false;
  bool inOfflineMode_ = false;
  bool waitingStampResponse_ = false;
};

}  // namespace tavomi
