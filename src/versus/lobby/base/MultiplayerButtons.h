#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

class Button;
class LobbyPanels;

enum class LobbyButton { Bets = 1, Badges = 2, QuickMatch = 3, FriendMatch = 4, Accept = 9, Cancel = 10 };

/// Hands a button's presses to the lobby, and swallows those that follow too closely.
class MultiplayerButtons final : public Component {
 public:
  static Button& Bind(Button& button, LobbyPanels& lobby, LobbyButton code);

  MultiplayerButtons(Button& button, LobbyPanels& lobby, LobbyButton code);

 private:
  bool canPress_ = true;
};

}  // namespace tavomi
