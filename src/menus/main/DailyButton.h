#pragma once

#include <chrono>

#include "engine/time/Actor.h"

namespace tavomi {

class Button;

/// A day as the preferences store it. The day of the year counts from 1.
struct RewardDay {
  int year = 0, day = 0;

  RewardDay Next() const;
  auto operator<=>(const RewardDay&) const = default;
};

/// Whether today's reward can be claimed, and the countdown to tomorrow's. It needs the server's time.
class DailyButton : public Actor {
 public:
  /// `ready` is called once the button has something to show.
  DailyButton(Button& button, std::function<void()> ready);

  void Start() { Run(WaitForServerTime()); }
  bool IsAvailable() const { return available_; }
  /// The reward has been claimed.
  void DailyRewardGiven();
  /// After the game has been in the background.
  void Resume();

 private:
  Routine WaitForServerTime();
  void Check();
  void SetAvailable(bool available);
  void CountSpanDown();
  void ShowSpan() const;

  Button& button_;
  std::function<void()> ready_;
  bool available_ = false;
  RewardDay today_;
  std::chrono::seconds spanUntilNextDay_{};
};

}  // namespace tavomi
