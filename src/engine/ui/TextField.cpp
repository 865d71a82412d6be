#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Clipper.h"
#include "engine/draw/Shapes.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Pointers.h"

namespace tavomi {
namespace {

constexpr char32_t kMask = U'•';
constexpr float kCaretWidth = 4;
constexpr float kPlaceholderAlpha = 0.5f;
constexpr float kHighlightAlpha = 0.35f;
constexpr float kSmallestPlaceholder = 0.7f;
constexpr double kBlinkSeconds = 1;

struct Keyboard {
  Ref<TextField> focused;
};

Object& AddLineBox(Object& window, std::string name) {
  return window.AddChild(std::move(name)).Stretch({kCaretWidth, 0});
}

Label& AddLine(Object& window, std::string name, float size, Color color) {
  return AddLineBox(window, std::move(name)).Add<Label>("", size, color).Aligned(Align::Left).NoWrap();
}

}  // namespace

TextField::TextField(float textSize, Color textColor, float padding)
    : window_(GetObject().AddChild("Window").Stretch({padding - kCaretWidth, 0})),
      placeholder_(AddLine(window_, "Placeholder", textSize, textColor.WithAlpha(kPlaceholderAlpha))),
      // Before the text, so that it lies behind it.
      highlight_(AddLineBox(window_, "Selection")
                     .AddChild("Highlight")
                     .Add<RoundedRect>(textColor.WithAlpha(kHighlightAlpha))),
      text_(AddLine(window_, "Text", textSize, textColor)),
      caret_(text_.GetObject().AddChild("Caret").Add<RoundedRect>(kClear)) {
  window_.Add<Clipper>();
  placeholder_.ShrinkTo(textSize * kSmallestPlaceholder);
  text_.style.richText = false;
  GetObject().Add<RoundedRect>(kClear).blocksTouches = true;

  TouchableOf(GetObject()).Click.Connect(*this, [this](const Pointer& pointer) {
    MoveCaretTo(pointer.position);
    Focus();
  });
  Pointers::Get().Landed.Connect(*this, [this](Object* touched) {
    if (!touched || touched->GetInParents<TextField>() != this) Unfocus();
  });
}

std::string TextField::Text() const { return utf8::Encode(edited_.Characters()); }

void TextField::SetText(std::string_view text) {
  edited_.Assign(text);
  Refresh();
}

void TextField::SetMasked(bool masked) {
  edited_.secret = masked;
  Refresh();
}

void TextField::Focus() {
  if (focused_ || !IsLive()) return;
  Ref<TextField>& focused = Global<Keyboard>().focused;
  if (focused) focused->Unfocus();
  focused = *this;
  focused_ = true;
  Refresh();
  FocusGained.Emit();
}

void TextField::Unfocus() {
  if (!std::exchange(focused_, false)) return;
  Global<Keyboard>().focused = nullptr;
  edited_.MoveCaret(edited_.Caret());
  PlaceCaret();
  FocusLost.Emit();
}

void TextField::DispatchKeys() {
  Input& input = Input::Get();
  const Ref<TextField>& focused = Global<Keyboard>().focused;
  for (const Keystroke& keystroke : input.Keystrokes()) {
    if (focused) focused->Take(keystroke);
  }
  if (focused && input.TakeBack()) focused->Unfocus();
  if (focused) focused->PlaceCaret();
}

void TextField::Take(const Keystroke& keystroke) {
  if (keystroke == Keystroke(EditKey::Tab)) return FocusNext();
  if (keystroke == Keystroke(EditKey::Enter)) {
    Unfocus();
    return Submitted.Emit();
  }

  if (const auto* typed = std::get_if<std::string>(&keystroke)) {
    edited_.Insert(*typed);
  } else {
    edited_.Press(std::get<EditKey>(keystroke));
  }
  Refresh();
}

void TextField::FocusNext() {
  std::vector<TextField*> fields = World::Get().FindAll<TextField>();
  std::rotate(fields.begin(), std::ranges::find(fields, this), fields.end());
  const auto next = std::find_if(fields.begin() + 1, fields.end(), [](const TextField* field) {
    const Object& object = field->GetObject();
    const Vec2 middle = object.WorldTransform().Point(object.LocalRect().Centre());
    return Pointers::PressTargetAt(Camera::Main().WorldToScreen(middle)) == object.Get<Touchable>();
  });
  if (next != fields.end()) (*next)->Focus();
}

void TextField::MoveCaretTo(Vec2 screen) {
  const Vec2 point = text_.GetObject().WorldTransform().Inverse().Point(Camera::Main().ScreenToWorld(screen));
  edited_.MoveCaret(text_.Layout().IndexAt(point));
  Refresh();
}

void TextField::Refresh() {
  const std::u32string& characters = edited_.Characters();
  text_.text = utf8::Encode(edited_.secret ? std::u32string(characters.size(), kMask) : characters);
  placeholder_.SetEnabled(characters.empty());
  blinkStart_ = Time::Now(Clock::Real);
  PlaceCaret();
}

void TextField::PlaceCaret() {
  const EditedText::Span selection = edited_.Selection();
  const bool lit = std::fmod(Time::Now(Clock::Real) - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  // While there is a selection, it shows where the caret is.
  caret_.color = focused_ && lit && selection.Empty() ? text_.color : kClear;

  Object& line = text_.GetObject();
  const TextLayout& layout = text_.Layout();
  const Rect caret = layout.Caret(static_cast<int>(edited_.Caret()));
  caret_.GetObject().position = caret.Centre();
  caret_.GetObject().size = {kCaretWidth, caret.Size().y};

  // A long text slides just far enough to show the caret, and shows its beginning when left alone.
  const Rect box = line.LocalRect();
  const float end = layout.Caret(static_cast<int>(edited_.Characters().size())).max.x;
  const float slide = std::min(std::max(line.position.x, box.min.x - caret.min.x), box.max.x - caret.max.x);
  line.position.x = focused_ ? std::min(0.f, std::max(slide, box.max.x - end)) : 0;

  Object& highlight = highlight_.GetObject();
  highlight.SetActive(!selection.Empty());
  highlight.Parent()->position = line.position;
  const float from = layout.Caret(static_cast<int>(selection.begin)).min.x;
  const float to = layout.Caret(static_cast<int>(selection.end)).min.x;
  highlight.position = {(from + to) / 2, caret.Centre().y};
  highlight.size = {to - from, caret.Size().y};
}

}  // namespace tavomi
