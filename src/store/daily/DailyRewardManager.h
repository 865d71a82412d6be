#pragma once

#include <array>

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"
#include "store/SlidingPopup.h"

namespace tavomi {

class AudioSource;
class DailyBalance;
class DailyCard;
class Dimmer;

/// The daily reward's panel: three face-down cards, of which the first is free and the others cost an ad
/// each. Whether the reward is due is up to the main menu. The driver knows the controls as "Card1" to
/// "Card3" and "CloseDaily".
class DailyRewardManager final : public Component {
 public:
  /// Opens it over the active scene. A panel that was closed untouched comes back with the same cards.
  /// `DailyRewardGiven` is called at the free pick, which spends the day.
  static void Show(Callback<void()> DailyRewardGiven);
  /// Null until it has been shown in this scene, and again once it has closed with a card open.
  static DailyRewardManager* Instance();
  /// Whether it is on screen.
  static bool dailyOut();

  DailyRewardManager();

  /// Closes it, unless it is busy. This is also the way for the back key.
  void BottomBtnPress();
  /// Shows the balance of a profile that has just been replaced.
  void UpdateDailyCanvas();

 private:
  void ShowDailyPanelInstance();
  void AnimOutEnd();
  bool CanInteract() const;
  void StartDrumming();

  void CardPressed(DailyCard& card);
  void WatchAdFor(DailyCard& card);
  void Open(DailyCard& card);
  Routine FlipCard(DailyCard* card, bool last);
  void PutAdBtns();
  void PutConfeti(Vec2 position);

  Dimmer& dimmer_;
  Object& panel_;
  SlidingPopup popup_;
  DailyBalance& balance_;
  AudioSource& drumRoll_;
  std::array<DailyCard*, 3> cards_{};
  Callback<void()> rewardGiven_;
  int cardsOpened_ = 0;
  /// An ad uses up a pick even when it is not finished.
  int adPicksLeft_ = 2;
};

}  // namespace tavomi
