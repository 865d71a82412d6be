#include "widgets/language/LanguageButton.h"

#include "widgets/Widgets.h"
#include "widgets/language/Flags.h"
#include "widgets/language/LanguagePanelTexts.h"

namespace tavomi {
namespace {

constexpr Color kDeepBlue = Color::Hex(0x2b4468);
constexpr Color kBlueArrow = Color::Bytes(152, 171, 180);
constexpr float kTurnSeconds = 1;

struct Style {
  Paint face;
  Sprite sign;
  Paint signPaint;
};

/// By Look.
constexpr std::array<Style, 4> kStyles{{
    {palette::kRaised, icons::kCheck, Paint(Color::Hex(0x565e70), Color::Hex(0xb5ae9e))},
    {palette::kGreen, icons::kCheck, palette::kOnAccent},
    {kDeepBlue, icons::kArrowDown, kBlueArrow},
    {kDeepBlue, icons::kSpinner, kWhite},
}};

}  // namespace

LanguageButton::LanguageButton(LangCode lang)
    : button(GetObject().Add<Button>(palette::kRaised)),
      name_(AddLabel(button.Face(), {20, 0}, {420, 90}, NativeNameOf(lang), type::kHeading.Left())),
      sign_(AddIcon(button.Face(), {310, 0}, 64, icons::kCheck)) {
  AddPicture(button.Face(), {-290, 0}, {}, FlagOf(lang));
  SetLook(look_);
}

void LanguageButton::SetLook(Look look) {
  look_ = look;
  const Style& style = kStyles[static_cast<std::size_t>(look)];
  button.SetPaint(style.face);
  // The grey check only says that the language is ready on the device. Its name in grey too keeps that
  // from reading as chosen, which the green row alone is.
  Skin(name_, look == Look::Available ? palette::kQuietText : style.face.Ink());
  sign_.SetSprite(style.sign);
  Skin(sign_, style.signPaint);

  Object& sign = sign_.GetObject();
  spin_.Cancel();
  sign.rotation = 0;
  if (look == Look::Pending) spin_ = tween::Rotate(sign, -360, kTurnSeconds).With(Ease::Linear).Loop();
}

}  // namespace tavomi
