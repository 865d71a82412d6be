#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "platform/online/GameServices.h"

namespace tavomi {

class Dimmer;
class Label;

/// The game services' list of the player's saved games, newest first, from which one is picked to be
/// loaded or deleted. It lies over everything and takes the back key. The driver knows its controls as
/// "SavedGame1", "DeleteSavedGame1" and so on, and "ClosePicker".
class SavedGamesPicker final : public Component {
 public:
  /// Has the game services open it.
  static void ConnectTo(GameServices& services);

  explicit SavedGamesPicker(SavedGamePicker picker);

 private:
  void Load();
  void Show(const std::vector<SavedGame>& games);
  void Pick(const SavedGame& game);
  void Delete(const SavedGame& game);
  void Close();

  SavedGamePicker picker_;
  Dimmer& dimmer_;
  Object& panel_;
  Object& rows_;
  Label& note_;
  bool busy_ = false;
};

}  // namespace tavomi
