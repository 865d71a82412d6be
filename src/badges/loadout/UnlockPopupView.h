#pragma once

#include <string>

#include "core/BadgeId.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Button;
class Graphic;
class Image;
class Label;
class Particles;
class ProgressBar;

/// The three faces of the unlock popup: a goal, the credit card's price, and the next slot.
class UnlockPopupView {
 public:
  explicit UnlockPopupView(Object& parent);

  void ShowGoal(BadgeId badge);
  void ShowCreditCard(const std::string& price);
  void ShowSlot(int number, int price, bool affordable);

  Object& group;
  Button& main;
  Button& back;
  Button& restore;
  Particles& confetti;

 private:
  void Fill(bool forMoney, std::string name, std::string description, std::string progress);
  /// A choice has the back button beside the main one.
  void SetButtons(std::string mainText, bool choice);

  Graphic& circle_;
  Graphic& topping_;
  Image& icon_;
  Label& name_;
  Label& description_;
  Label& progress_;
  ProgressBar& bar_;
};

}  // namespace tavomi
