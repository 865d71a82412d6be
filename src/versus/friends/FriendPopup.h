#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"

namespace tavomi {

class Button;
class Dimmer;
class FormField;
class Image;
class Label;

/// The friends panel's popup, which asks for an ID or for a confirmation, and then tells how it went.
class FriendPopup : public Tracked {
 public:
  enum class Look { Happy, Sad, Failed };

  FriendPopup(Object& parent, const std::function<void()>& onMainButton, std::function<void()> onCancel);

  void AskForNumber();
  void Say(std::string title, std::string description, std::string button, Look look);
  /// What was typed, without the blanks around it.
  std::string Typed() const;

  void SlideUp();
  void SlideDown();
  /// Without the slide.
  void Hide();
  bool IsSliding() const { return slide_.IsRunning(); }

 private:
  Dimmer& backdrop_;
  Object& panel_;
  Image& face_;
  Label& title_;
  Label& description_;
  FormField& field_;
  Label& ownNumber_;
  Button& mainButton_;
  Tween slide_;
};

}  // namespace tavomi
