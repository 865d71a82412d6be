#pragma once

#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class Button;
class FormField;
class Label;
class LobbyPanels;
struct FormFault;

/// The form of the game's own e-mail accounts, with one area to log in and one to register.
class TavomiLoginPanel {
 public:
  explicit TavomiLoginPanel(LobbyPanels& lobby);

  void ShowTavomiLoginPanel(bool overrideInteract);
  /// By the player. From the register area it only leads back to the login area.
  void Close();
  void Hide(std::function<void()> then = {});
  bool IsUp() const { return popup_.IsUp(); }
  /// A sign-in has ended, whichever surface began it.
  void OnAnswered(bool success);

 private:
  struct Area {
    Object& group;
    Label& message;
    FormField& mail;
    FormField& password;
  };

  Area AddArea(const std::string& name, std::string message, float mailY, float passwordY);
  void Submit();
  void ShowFault(const FormFault& fault);
  void SwapRegisterArea();
  void DrawButtons();
  Area& Shown() { return onRegisterArea_ ? register_ : login_; }

  LobbyPanels& lobby_;
  LobbyPopup popup_;
  Label& title_;
  Area login_, register_;
  FormField& name_;
  FormField& repeat_;
  Button& mainButton_;
  Button& cancelButton_;
  bool onRegisterArea_ = false;
};

}  // namespace tavomi
