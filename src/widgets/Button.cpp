/*
 * Builds buttons from a slab, whose face holds an icon and a caption, and a press effect that
 * darkens them. Touches go through `ShowHeld` for the look and through `Clicked` for the action,
 * and both depend on `interactable_`. Setters that change colours end in `Repaint`, and those that
 * change content end in `Arrange`, so calls can be chained in any order. The free functions create
 * ready-made shapes, or give an existing object the press effect without a slab.
 */
#include "widgets/Button.h"

#include "engine/ui/Touchable.h"
#include "widgets/ButtonPressEffectCanvas.h"
#include "widgets/Icons.h"
#include "widgets/Labels.h"
#include "widgets/Theme.h"

namespace tavomi {
namespace {

/// Less than the effect's own, as the sinking face already shows the press.
constexpr int kPressedDarkening = 18;
constexpr float kRoundLipHeight = 8;
constexpr Paint kDisabledPaint{Color::Hex(0x2e333f), Color::Hex(0xe6e1d6)};

constexpr float kWidestTextMargin = 24;
constexpr float kIconGap = 18;
/// Of the face, on each side.
constexpr float kTextMarginShare = 0.1f;
// As shares of the face's height, or of its shorter side.
constexpr float kTextShare = 0.42f;
constexpr float kLoneIconShare = 0.56f;
/// Of the text's size.
constexpr float kIconBesideText = 1.15f;

// A face 100 high asks for text of 42, which is then held between the smallest size and that of a
// heading.
TypeStyle CaptionStyle(float faceHeight) {
  return type::kHeading.Sized(std::clamp(faceHeight * kTextShare, type::kSmallest, type::kHeading.size));
}

}  // namespace

// The slab has to be built first, since the icon and the caption are children of its face and the
// caption's size comes from the face's height.
Button::Button(Paint paint, Corners corners, float lipHeight)
    : slab_(GetObject().Add<Slab>(paint, corners, lipHeight)),
      icon_(AddPicture(Face(), {}, {}, {})),
      caption_(AddLabel(Face(), {}, {}, {}, CaptionStyle(Face().LocalRect().Size().y))),
      pressEffect_(GetObject().Add<ButtonPressEffectCanvas>()),
      paint_(paint),
      offPaint_(kDisabledPaint),
      offInk_(palette::kQuietText) {
  pressEffect_.PressedValToRest = kPressedDarkening;
  BlockTouches(GetObject());
  Repaint();
  Arrange();

  Touchable& touchable = TouchableOf(GetObject());
  // A button that is off passes false here, so it is neither sampled nor darkened.
  touchable.Down.Connect(*this, [this](const Pointer&) { ShowHeld(interactable_); });
  touchable.Up.Connect(*this, [this](const Pointer&) { ShowHeld(false); });
  touchable.Exit.Connect(*this, [this](const Pointer&) { ShowHeld(false); });
  touchable.Click.Connect(*this, [this](const Pointer&) {
    if (interactable_) Clicked.Emit();
  });
}

Button& Button::OnClick(std::function<void()> action) {
  Clicked.Connect(*this, std::move(action));
  return *this;
}

Button& Button::SetText(std::string text) {
  caption_.text = std::move(text);
  Arrange();
  return *this;
}

Button& Button::SetTextSize(float size) {
  caption_.style.size = size;
  Arrange();
  return *this;
}

Button& Button::SetIcon(Sprite icon) {
  icon_.SetSprite(icon);
  Arrange();
  return *this;
}

Button& Button::SetPaint(Paint paint) {
  paint_ = paint;
  Repaint();
  return *this;
}

Button& Button::SetInteractable(bool interactable) {
  // `exchange` stores the new value and returns the old one; when they are equal there is nothing
  // to redraw.
  if (std::exchange(interactable_, interactable) == interactable) return *this;
  // Ends a press in progress before the repaint, so the darkened colours are undone first. It also
  // sinks or raises the slab, as `ShowHeld` reads the new `interactable_`.
  ShowHeld(false);
  Repaint();
  return *this;
}

Button& Button::SetOffPaint(Paint paint, Paint ink) {
  offPaint_ = paint;
  offInk_ = ink;
  Repaint();
  return *this;
}

void Button::ShowHeld(bool held) {
  slab_.SetSunk(held || !interactable_);
  if (held) {
    // Sampled at each press, because the paint, the icon or anything else on the face may have
    // changed since the last one.
    pressEffect_.SampleColors();
    pressEffect_.SetPressedColors();
  } else {
    pressEffect_.SetInitialColors();
  }
}

void Button::Repaint() {
  const Paint ink = interactable_ ? paint_.Ink() : offInk_;
  slab_.SetPaint(interactable_ ? paint_ : offPaint_);
  Skin(caption_, ink);
  Skin(icon_, ink);
}

// Starts from the full layout each time, so repeated calls do not add up. An icon without words
// takes 0.56 of the shorter side: 56 on a face of 300 by 100.
void Button::Arrange() {
  const Vec2 face = Face().LocalRect().Size();
  Object& icon = icon_.GetObject();
  const Vec2 margin = face * kTextMarginShare;
  Object& caption = caption_.GetObject().Stretch({std::min(margin.x, kWidestTextMargin), margin.y});
  icon.position.x = caption.position.x = 0;
  icon.size = Vec2(std::min(face.x, face.y) * kLoneIconShare);
  if (!icon_.GetSprite() || caption_.text.empty()) return;

  // The icon and the words are centred as one.
  icon.size = Vec2(caption_.style.size * kIconBesideText);
  // With text of size 40 that is 100 wide, the icon is 46 and the room 64. The words are centred
  // at 32 and span -18 to 82; the icon is centred at -59 and spans -82 to -36. That leaves the gap
  // of 18 and equal space on both sides.
  const float iconRoom = icon.size.x + kIconGap;
  caption.size.x -= iconRoom;
  caption.position.x = iconRoom / 2;
  // Measured after the caption has been narrowed, since the width decides how the words wrap.
  icon.position.x = -(caption_.Layout().Bounds().Size().x + kIconGap) / 2;
}

Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, Paint paint) {
  return parent.AddChild(std::move(name), position, size).Add<Button>(paint).SetText(std::move(text));
}

Button& AddIconButton(Object& parent, std::string name, Vec2 position, Vec2 size, Sprite icon, Paint paint) {
  // The corners take at most a quarter of the shorter side: 15 on a button of 60 by 60.
  const float radius = std::min(kSlabRadius, std::min(size.x, size.y) / 4);
  return parent.AddChild(std::move(name), position, size).Add<Button>(paint, radius).SetIcon(icon);
}

Button& AddRoundButton(Object& parent, std::string name, Vec2 position, float diameter, Sprite icon,
                       Paint paint) {
  // The lip's height is added below the diameter, so that the face itself stays round.
  Object& object = parent.AddChild(std::move(name), position, {diameter, diameter + kRoundLipHeight});
  return object.Add<Button>(paint, kFullyRound, kRoundLipHeight).SetIcon(icon);
}

void MakePressable(Object& object, std::function<void()> action) {
  BlockTouches(object);
  object.Add<ButtonPressEffectCanvasWithTrigger>();
  // Connected on behalf of the object, so the action must not use anything that dies before it.
  TouchableOf(object).Click.Connect(object, [action = std::move(action)](const Pointer&) { action(); });
}

}  // namespace tavomi
