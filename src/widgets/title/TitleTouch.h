#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// What a page does when the player asks to go back.
struct PageExit {
  /// It has begun to animate out, and is gone after that long.
  static PageExit Leaving(float seconds) { return {true, seconds}; }
  /// It has closed a panel of its own or cannot be left, and may be asked again after that long.
  static PageExit Staying(float seconds = 0) { return {false, seconds}; }

  bool leaves = false;
  float seconds = 0;
};

/// What the menu scenes and their panels tell the title. It lasts for the process.
struct TitleState {
  static TitleState& Get();

  /// Keeps taps on the title and the back key from acting, until `Release` or until `owner` is gone.
  void Hold(const Tracked& owner);
  void Release(const Tracked& owner);
  bool disableTouches() const;

  /// The active page. Its argument tells the back key from a tap.
  Callback<PageExit(bool androidBack)> onReturn;
  /// Whether the page hides the title for now.
  Callback<bool()> isCovered;
  /// The page is leaving for the main menu.
  Signal<> Leaving;
  /// The main menu is entered from another page, and so may hurry its entrance.
  bool FromMenu = false;

 private:
  std::vector<Lifetime> holds_;
};

/// Makes the title the way back: a tap on it asks the active page to leave for the main menu.
class TitleTouch : public Component {
 public:
  TitleTouch();

  /// The back key on a page.
  static void OutFromAndroidBackBtn();

  void OnFrame() override;
  void OnPause(bool paused) override { paused_ = paused; }

 private:
  bool IsOnTitle(Vec2 screenPoint) const;
  void Swell(float scale) const;
  void HandleSceneAnimOut(bool androidBack);
  Routine ReturnToMenu(float delay);
  void PressableAgain();

  std::optional<int> finger_;
  bool pressable_ = true;
  bool paused_ = false;
};

}  // namespace tavomi
