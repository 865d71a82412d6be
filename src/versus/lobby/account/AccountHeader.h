#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Button;
class Label;
class LobbyPanels;

/// At the foot of the lobby: the login button, or the player's name, address and ID.
class AccountHeader : private Tracked {
 public:
  explicit AccountHeader(LobbyPanels& lobby);

  /// Slides in the one that suits the account.
  void SwapLoginAndInfo();
  /// The same with sounds, once the one on view has slid out.
  void StartLoginAndInfoSwap();
  Tween SlideOut();
  void Fill();

 private:
  Object& root_;
  Object& loginButton_;
  Object& playerInfo_;
  Button& accountButton_;
  Label& name_;
  Label& mail_;
  Label& id_;
};

}  // namespace tavomi
