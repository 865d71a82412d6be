#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

class Button;
class LobbyPanels;

/// The button under the matchmaking panel that adds the opponent of a friend match to the own friends.
class AddOpponentButton : private Tracked {
 public:
  AddOpponentButton(LobbyPanels& lobby, Object& panel);

  void Show();
  /// Hides it, ready for another opponent.
  void Reset();
  /// The request runs or has succeeded.
  bool IsAdding() const { return adding_; }

 private:
  void AddCurOpponentAsFriendButtonPressed();
  void OnFriendAddedAtHandshake(bool success);

  LobbyPanels& lobby_;
  Button& button_;
  bool adding_ = false;
};

}  // namespace tavomi
