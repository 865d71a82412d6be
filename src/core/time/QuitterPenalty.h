#pragma once

#include <cstdint>

#include "core/time/ServerTime.h"

namespace tavomi {

/// The passing mark of a player who keeps leaving versus matches. The first quit only counts; each
/// further one adds more minutes than the last. The end outlasts a restart, and the count does not.
class QuitterPenalty : public Tracked {
 public:
  static constexpr int kMinutesPerChickenStack = 25;

  explicit QuitterPenalty(ServerTime& time);

  void AddToTempChicken();
  bool IsTempChicken();
  /// Ends a penalty that has run out, and the count with it.
  void RefreshTempChicken();
  void PrintTempChickenData();

 private:
  void OnTimeArrived();
  void Restore();

  const ServerTime& time_;
  bool isTempChicken_ = false;
  int tempChickenStack_ = 0;
  std::int64_t tempChickenEndStamp_ = 0;
};

}  // namespace tavomi
