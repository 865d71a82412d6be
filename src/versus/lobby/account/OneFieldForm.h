#pragma once

#include <string>

#include "versus/lobby/base/LobbyPopup.h"

namespace tavomi {

class Button;
class FormField;
class Label;

/// A popup with a message, one field, and buttons to cancel and to send. The driver knows them as the name
/// and "Field", "Cancel" or "Send".
struct OneFieldForm {
  OneFieldForm(LobbyScreen& lobby, const std::string& name, std::string title,
               const std::function<void()>& onSend, std::function<void()> onCancel);

  LobbyPopup popup;
  Label& message;
  FormField& field;
  Button& send;
};

}  // namespace tavomi
