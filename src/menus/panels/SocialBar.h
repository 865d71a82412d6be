#pragma once

#include "engine/anim/Tween.h"
#include "menus/base/MenuLock.h"

namespace tavomi {

class Dimmer;

/// The button in the main menu's corner that rises to show the game's pages and the privacy statement.
class SocialBar {
 public:
  SocialBar(Object& canvas, const MenuLock& lock);

  /// With the main section. Either way the links end up closed.
  void Slide(bool in, float delay = 0);
  bool IsOut() const { return socialOut_; }
  /// Also while the menu is locked.
  void Close();

 private:
  void ShowSocialNetworks();
  void Toggle();
  void MoveTo(float y, Ease ease, float delay);

  const MenuLock& lock_;
  /// The open links lie over the menu's small buttons, which it keeps out of sight and reach.
  Dimmer& dimmer_;
  Object& bar_;
  Object& links_;
  bool socialOut_ = false;
};

}  // namespace tavomi
