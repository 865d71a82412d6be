#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Sprite.h"
#include "versus/lobby/VersusPreference.h"
#include "versus/lobby/base/MultiplayerButtons.h"

namespace tavomi {

class Image;
class Label;
class VersusMenuManager;

/// The lobby's four main buttons: the two preferences, quick match and friend match.
class LobbyMenu {
 public:
  explicit LobbyMenu(VersusMenuManager& lobby);

  void AnimIn() const;
  void AnimOut() const;

  void StepBets() { bets_.Step(); }
  void StepBadges() { badges_.Step(); }
  VariationSearch Search() const;

 private:
  /// Shows and stores one preference on a button.
  class Switch {
   public:
    struct Feature {
      const char* pref;
      Sprite picture;
      std::string_view onKey, offKey;
    };

    Switch(Button& button, Feature feature);
    void Step();
    VersusPreference Value() const;

   private:
    void Draw();

    Feature feature_;
    Label& label_;
    Image& mark_;
  };

  std::array<Button*, 4> buttons_;
  Switch bets_, badges_;
};

}  // namespace tavomi
