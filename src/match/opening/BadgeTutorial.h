#pragma once

#include "engine/anim/Tween.h"
#include "match/opening/LoadoutScreen.h"

namespace tavomi {

class Dimmer;
class gameConstructor;

/// The lesson before a player's second match. It shows what badges are and where their info cards lie, lends
/// a tank and has it equipped. Only the one control that each step asks for can be touched.
class BadgeTutorial final : public Component {
 public:
  BadgeTutorial(gameConstructor& game, LoadoutScreen& loadout);

  /// The player is leaving the scene.
  void HideAllObjects();

 private:
  struct Popup {
    Object& panel;
    Object& button;
  };

  Popup AddPopup(std::string name, std::string title, std::string text, std::function<void()> next);
  void SlideIn(const Popup& popup, float y, float delay);
  void SlideOut(const Popup& popup);

  void BadgeTutoPop1Next();
  void PutTutoMoreInfoBtn();
  void BadgeTutoMoreInfo(Object& button);
  void BadgeTutoPopEnd();
  void SelectBadgeOnTutoPressed();
  void OnTutoPlayBtnPressed();

  /// Moves the hand to the control, and then lets a tap on it do `action`, once.
  void AskForTap(const Object& control, std::string name, std::function<void()> action);
  Tween MoveHandTo(const Object& sibling, float delay);
  void AnimTutoHand();

  gameConstructor& game_;
  LoadoutScreen& loadout_;
  const LoadoutScreen::Spots spots_;
  Dimmer& dimmer_;
  Popup first_, second_;
  Object& hand_;
  Ref<Object> fakeTank_;
  /// A popup is moving.
  bool tutoLock_ = true;
};

}  // namespace tavomi
