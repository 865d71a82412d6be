#pragma once

#include "board/ports/MatchScreens.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Button;
class gameConstructor;

/// The buttons that leave the match scene or load it anew.
enum class BackButton {
  Menu = 0,  ///< On the result screen, like the next.
  Retry = 1,
  Restart = 2,  ///< In the pause menu, like the next.
  Quit = 3,
  Loadout = 4,
  Bet = 5,
};

/// Every way out of the match scene: reports it, saves, and loads the next scene, after an interstitial
/// where one is due. Only the first of them is taken.
class backButtonScript : public Component, public MatchExit {
 public:
  explicit backButtonScript(gameConstructor& game);
  static backButtonScript& Of(const gameConstructor& game);

  /// Makes the button click when pressed, and leave when released. Not for the pause menu's two.
  void Bind(Button& button, BackButton type);
  /// Restart or quit, once it is confirmed. The scene goes at once.
  void LeaveFromPause(BackButton type);
  void BackFromAndroidBtn(bool isGameOver) override;

  /// The scene goes in half a second: the panel with that button slides away. The back key counts as
  /// `Menu` or `Loadout`.
  Signal<BackButton> Leaving;

 private:
  void TouchedUp(BackButton type);
  void Report(BackButton type) const;
  void CloseMatch();
  void SlideAway(BackButton type);
  void GoBack(bool byBackKey);
  void RetryGame() const;
  void LeaveVersus(bool fromButton);
  /// Says whether one was due; the ads then load the next scene.
  bool ShowInterstitial(bool toMenu, bool alsoAfterSolo) const;

  gameConstructor& game_;
  bool pressable_ = true;
};

}  // namespace tavomi
