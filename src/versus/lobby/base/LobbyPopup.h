#pragma once

#include <functional>

#include "engine/anim/Tween.h"
#include "versus/lobby/base/LobbyScreen.h"

namespace tavomi {

/// Slides one panel of the lobby between where it was built and a place off the screen. It holds the lobby's
/// lock while the panel moves, and starts hidden.
class LobbyPopup {
 public:
  struct Style {
    float seconds = LobbyScreen::kAnimTime;
    Ease in = Ease::OutCubic, out = Ease::InCubic;
    /// With the pop-in and pop-out sounds.
    bool audible = true;
    /// Darkens the other panels too, and keeps touches from them.
    bool coversPanels = false;
    Vec2 away{0, -1950};
  };

  LobbyPopup(LobbyScreen& lobby, Object& panel, Style style);

  void SlideIn();
  /// `then` runs when it has gone, with the lock free. A panel that is leaving already is left to it.
  void SlideOut(std::function<void()> then = {});
  /// From the start of the slide in to the end of the slide out.
  bool IsUp() const;
  /// Only with `coversPanels`.
  Dimmer& Cover() const { return *cover_; }

  Object& panel;
  Vec2 rest;

 private:
  void Slide(Vec2 to, Ease ease, std::function<void()> then);

  LobbyScreen& lobby_;
  Style style_;
  Dimmer* cover_ = nullptr;
  Tween slide_;
  bool leaving_ = false;
};

/// A round button on a panel's top right corner. The driver knows it as the panel's name and "Close".
void AddCloseButton(Object& panel, std::function<void()> action);

}  // namespace tavomi
