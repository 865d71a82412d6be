#include "versus/lobby/base/FormField.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/TextField.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kRadius = 28, kBorder = 4;
/// Longer than anything valid, so that the form can say what is wrong.
constexpr int kMaxLength = 254;
/// Behind the selected characters: as strong on the light well as on the dark one.
constexpr Paint kHighlight{palette::kBlue.WithAlpha(0.4f), palette::kBlue.WithAlpha(0.5f)};

Graphic& AddBackground(Object& field) {
  Graphic& border = AddBox(field, {}, field.size, palette::kRaised, kRadius);
  AddBox(field, {}, field.size - Vec2(2 * kBorder), palette::kWell, kRadius - kBorder);
  return border;
}

}  // namespace

FormField::FormField(const std::string& placeholder)
    : border_(AddBackground(GetObject())), input_(GetObject().Add<TextField>(type::kBody.size)) {
  input_.SetMaxLength(kMaxLength);
  Skin(input_.TextLabel(), palette::kText);
  Skin(input_.Placeholder(), palette::kQuietText);
  Skin(input_.Highlight(), kHighlight);
  input_.Placeholder().style.richText = false;
  input_.Placeholder().ShrinkTo(type::kSmallest);
  SetPlaceholder(placeholder);
  ShowError(false);
  input_.FocusGained.Connect(*this, [this] {
    AudioManager::AudioTouch();
    ShowError(false);
    Skin(border_, palette::kBlue);
    input_.Placeholder().color.a = 0;
  });
  input_.FocusLost.Connect(*this, [this] {
    Skin(border_, palette::kRaised);
    input_.Placeholder().color.a = 1;
  });
}

std::string FormField::Text() const { return input_.Text(); }

std::string FormField::Trimmed() const {
  constexpr char kSpace[] = " \t\r\n";
  const std::string text = Text();
  const std::size_t first = text.find_first_not_of(kSpace);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

void FormField::SetPlaceholder(const std::string& text) { input_.Placeholder().text = text; }

void FormField::ShowError(bool error) {
  if (error) input_.Unfocus();
  Skin(border_, error ? Paint(palette::kRed) : palette::kRaised);
  input_.TextLabel().style.font = error ? kFontHeavy : kFontMedium;
}

FormField& FormField::OnSubmit(std::function<void()> action) {
  input_.Submitted.Connect(*this, std::move(action));
  return *this;
}

FormField& AddFormField(Object& parent, std::string name, Vec2 position, float width,
                        const std::string& placeholder) {
  return parent.AddChild(std::move(name), position, {width, FormField::kHeight}).Add<FormField>(placeholder);
}

}  // namespace tavomi
