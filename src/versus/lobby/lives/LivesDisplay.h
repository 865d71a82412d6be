#pragma once

#include <array>

#include "core/profile/TavomiData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/time/Actor.h"

namespace tavomi {

class Image;
class Label;
class LobbyPanels;

inline constexpr Sprite kSubscriptionCoin = "lobby/subscription-coin";
inline constexpr Sprite kSubscriptionTicket = "lobby/subscription-ticket";

/// The three skulls and the countdown to the next life, or in their place a subscriber's ticket or coin.
class LivesDisplay : private Actor {
 public:
  explicit LivesDisplay(LobbyPanels& lobby);

  /// It stays hidden until the store has said whether the player subscribes.
  void Start();
  void SetSubscriptionUI();
  /// Shows that a life has come back.
  void UpdateSkulls();
  void RefillNextLifeNow() { secondsLeft_ = 0; }
  void OnResume();
  void AnimOut();

 private:
  void ShowSubscription();
  Routine WaitForServerStamp();
  void ShowLives(int secondsForNextLife);
  void AnimFill();
  void LifeCounterDown();
  void DrawSkulls(int lit);
  void DrawCountdown();
  float FillAmount() const;

  LobbyPanels& lobby_;
  Object& root_;
  Object& bar_;
  std::array<Image*, kMaxVersusLives> skulls_{};
  Image& filler_;
  Image& popSkull_;
  Label& counter_;
  Object& pass_;
  int secondsLeft_ = 0;
};

}  // namespace tavomi
