#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Graphic;
class TextField;

/// A field of one of the lobby's forms. Taking the focus clicks, hides the placeholder and ends the error
/// look.
class FormField final : public Component {
 public:
  static constexpr float kHeight = 116;

  explicit FormField(const std::string& placeholder);

  std::string Text() const;
  /// Without the white space around it.
  std::string Trimmed() const;
  /// The placeholder is shown as it is, never as tags.
  void SetPlaceholder(const std::string& text);
  void ShowError(bool error);

  /// Enter was pressed in it.
  FormField& OnSubmit(std::function<void()> action);
  TextField& Input() const { return input_; }

 private:
  Graphic& border_;
  TextField& input_;
};

FormField& AddFormField(Object& parent, std::string name, Vec2 position, float width,
                        const std::string& placeholder);

}  // namespace tavomi
