#pragma once

#include "engine/base/Signal.h"
#include "menus/base/MenuLock.h"
#include "menus/panels/FadingPanel.h"

namespace tavomi {

/// The main menu's few words about the game, and the way to the credits.
class AboutText {
 public:
  AboutText(Object& popups, MenuLock& lock);

  bool IsOut() const { return panel_.IsOut(); }
  // These expect the lock to be taken, and give it back.
  void ShowWhatsNewCanvas();
  void HideWhatsNewCanvas();

  /// With the lock taken.
  Signal<> CreditsPressed;

 private:
  void DismissPanel();

  MenuLock& lock_;
  FadingPanel panel_;
};

}  // namespace tavomi
