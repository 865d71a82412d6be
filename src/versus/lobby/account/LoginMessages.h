#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace tavomi {

class Label;

/// The line at the top of a form, in a slot that it can slide out of.
Label& AddMessageArea(Object& parent, Vec2 position, std::string text);

/// Changes the texts of the message areas: the old one slides out and the new one in. One area moves at a
/// time, and a message that comes for another, or too late for the way back, is dropped.
class LoginMessages {
 public:
  void ShowLoginMessage(Label& area, std::string text);

 private:
  const Label* moving_ = nullptr;
  std::string next_;
};

}  // namespace tavomi
