/*
 * Shows an `EditedText` through labels and shapes, and feeds it from touches and keys. Changes to
 * the text or the selection end in `Refresh`, which rewrites the label, restarts the blink, places
 * the caret and offers the selection. `PlaceCaret` also slides a long line inside the clipped
 * window. One global reference names the focused field, and it must agree with that field's
 * `focused_`; `Focus` and `Unfocus` change both together. Keys reach the field through
 * `DispatchKeys`, while `OnFrame` serves only a drag held past an edge.
 */
#include "engine/ui/TextField.h"

#include <algorithm>

#include "engine/base/Global.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Clipper.h"
#include "engine/draw/Shapes.h"
#include "engine/input/Clipboard.h"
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
/// How soon and how near, in the canvas's units, the next tap must come to count with the last.
constexpr double kTapsSeconds = 0.4;
constexpr float kTapsReach = 20;
/// While a drag is past an edge.
constexpr float kSlideCharactersPerSecond = 15;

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
  // The window is wider than the line by a caret's width on each side, so a caret at either end of
  // the text is not cut off.
  window_.Add<Clipper>();
  placeholder_.ShrinkTo(textSize * kSmallestPlaceholder);
  text_.style.richText = false;
  GetObject().Add<RoundedRect>(kClear).blocksTouches = true;

  Touchable& touch = TouchableOf(GetObject());
  touch.Click.Connect(*this, [this](const Pointer& pointer) { Click(pointer); });
  // The field takes the drags that begin on it, so that a list or a panel that it lies on stays put.
  touch.DragBegin.Connect(*this, [this](const Pointer& pointer) {
    // A drag breaks the series of taps, so the next tap counts as the first.
    taps_ = 0;
    MoveCaretTo(pointer.position);
    Focus();
    // `Focus` does nothing on a field that is not live, and then the drag must not select either.
    dragging_ = focused_;
    slideDue_ = 0;
  });
  touch.DragMove.Connect(*this, [this](const Pointer& pointer) { Drag(pointer.position); });
  touch.DragEnd.Connect(*this, [this](const Pointer&) { dragging_ = false; });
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
  // The former field gives up the focus first, so its `FocusLost` comes before this one's
  // `FocusGained`.
  if (focused) focused->Unfocus();
  focused = *this;
  focused_ = true;
  Refresh();
  FocusGained.Emit();
}

void TextField::OnDisable() { Unfocus(); }

void TextField::Unfocus() {
  dragging_ = false;
  if (!std::exchange(focused_, false)) return;
  Global<Keyboard>().focused = nullptr;
  // Collapses the selection to the caret, so an unfocused field shows no highlight.
  edited_.MoveCaret(edited_.Caret());
  PlaceCaret();
  FocusLost.Emit();
}

void TextField::DispatchKeys() {
  Input& input = Input::Get();
  const Ref<TextField>& focused = Global<Keyboard>().focused;
  for (const Keystroke& keystroke : input.Keystrokes()) {
    // The reference is read anew for each key, so the focus may move within a frame: of "a", Tab
    // and "b", the "a" goes to this field and the "b" to the next. Keys after an Enter are dropped
    // unless a listener has focused a field.
    if (focused) focused->Take(keystroke);
  }
  // The back key is asked for only while a field has the focus.
  if (focused && input.TakeBack()) focused->Unfocus();
  if (const auto& click = input.MiddleClick()) {
    Touchable* target = Pointers::PressTargetAt(*click);
    if (TextField* field = target ? target->GetObject().Get<TextField>() : nullptr)
      field->PasteSelectionAt(*click);
  }
  // Needed even in a frame without keys, because the blinking depends on the time at which this
  // runs.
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
  // Puts this field first and searches from the second, so the search wraps round and leaves this
  // one out. With fields A, B and C, Tab in B tries C, then A.
  std::rotate(fields.begin(), std::ranges::find(fields, this), fields.end());
  const auto next = std::find_if(fields.begin() + 1, fields.end(), [](const TextField* field) {
    const Object& object = field->GetObject();
    const Vec2 middle = object.WorldTransform().Point(object.LocalRect().Centre());
    // A field counts only if a press at its middle would reach it, which skips covered ones. If
    // none qualifies, the focus stays.
    return Pointers::PressTargetAt(Camera::Main().WorldToScreen(middle)) == object.Get<Touchable>();
  });
  if (next != fields.end()) (*next)->Focus();
}

void TextField::Click(const Pointer& pointer) {
  const double now = Time::Now(Clock::Real);
  const bool again = taps_ > 0 && now - lastTap_ <= kTapsSeconds &&
                     Length(pointer.canvasPosition - lastTapAt_) <= kTapsReach;
  // Stays at 3, so a fourth quick tap selects everything again.
  taps_ = again ? std::min(taps_ + 1, 3) : 1;
  lastTap_ = now;
  lastTapAt_ = pointer.canvasPosition;

  if (taps_ == 1) {
    MoveCaretTo(pointer.position);
  } else if (taps_ == 2) {
    // The character under the finger, which may be before the caret nearest to it.
    const Vec2 point = ToText(pointer.position);
    const TextLayout& layout = text_.Layout();
    int index = layout.IndexAt(point);
    // A finger on the right half of character 3 is nearest to caret 4, which lies to its right, so
    // the index steps back to 3.
    if (index > 0 && point.x < layout.Caret(index).min.x) --index;
    edited_.SelectWordAt(index);
    Refresh();
  } else {
    edited_.Press(EditKey::SelectAll);
    Refresh();
  }
  Focus();
}

void TextField::Drag(Vec2 screen) {
  if (!dragging_) return;
  dragAt_ = screen;
  const Vec2 point = ToText(screen);
  const Rect shown = ShownBox();
  // Held to the visible part, so a finger far past an edge does not jump to the end of the text;
  // `OnFrame` carries the selection on from there.
  std::size_t caret = text_.Layout().IndexAt({std::clamp(point.x, shown.min.x, shown.max.x), point.y});
  // Past an edge, the caret keeps what the sliding has gained.
  if (point.x > shown.max.x) caret = std::max(caret, edited_.Caret());
  if (point.x < shown.min.x) caret = std::min(caret, edited_.Caret());
  edited_.SelectTo(caret);
  Refresh();
}

void TextField::OnFrame() {
  // A finger held still past an edge sends no `DragMove`, so the sliding has to be driven from
  // here.
  if (!dragging_) return;
  const float x = ToText(dragAt_).x;
  const Rect shown = ShownBox();
  const int side = x > shown.max.x ? 1 : x < shown.min.x ? -1 : 0;
  if (side == 0) {
    slideDue_ = 0;
    return;
  }
  slideDue_ += Time::Delta(Clock::Real) * kSlideCharactersPerSecond;
  const auto steps = static_cast<std::size_t>(slideDue_);
  if (steps == 0) return;
  // Keeps the fraction for later frames. At 60 frames a second each adds 0.25, so the caret moves
  // one character every fourth frame.
  slideDue_ -= static_cast<float>(steps);
  const std::size_t caret = edited_.Caret();
  // `SelectTo` limits the end, but the unsigned subtraction would wrap below 0 without the `min`.
  edited_.SelectTo(side > 0 ? caret + steps : caret - std::min(caret, steps));
  Refresh();
}

Vec2 TextField::ToText(Vec2 screen) const {
  return text_.GetObject().WorldTransform().Inverse().Point(Camera::Main().ScreenToWorld(screen));
}

Rect TextField::ShownBox() const {
  const Object& line = text_.GetObject();
  const Rect box = line.LocalRect();
  const Vec2 slide{line.position.x, 0};
  // Takes the line's slide back out: a box from -100 to 100 on a line slid by -50 shows the text
  // from -50 to 150.
  return {box.min - slide, box.max - slide};
}

void TextField::MoveCaretTo(Vec2 screen) {
  edited_.MoveCaret(text_.Layout().IndexAt(ToText(screen)));
  Refresh();
}

void TextField::PasteSelectionAt(Vec2 screen) {
  Focus();
  if (!focused_) return;
  // Ends this field's selection first, so the paste is inserted and does not replace it. The
  // primary selection survives, since `OfferSelection` never offers an empty one.
  MoveCaretTo(screen);
  edited_.Insert(Clipboard::Selection());
  Refresh();
}

void TextField::OfferSelection() {
  const std::string selected = edited_.SelectedText();
  // An unchanged selection is not offered again at each `Refresh`, which would overwrite a newer
  // one from elsewhere. Once nothing is selected, `offered_` empties, so the same text can be
  // offered again.
  if (selected == offered_) return;
  offered_ = selected;
  if (!selected.empty()) Clipboard::SetSelection(selected);
}

void TextField::Refresh() {
  const std::u32string& characters = edited_.Characters();
  // One dot for each character, not each byte, so the caret indices of the layout and of `edited_`
  // still match.
  text_.text = utf8::Encode(edited_.secret ? std::u32string(characters.size(), kMask) : characters);
  placeholder_.SetEnabled(characters.empty());
  blinkStart_ = Time::Now(Clock::Real);
  PlaceCaret();
  OfferSelection();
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
  // With a box from 0 to 200 and a caret from 250 to 254, the line slides to -54.
  const float slide = std::min(std::max(line.position.x, box.min.x - caret.min.x), box.max.x - caret.max.x);
  // Text that has become shorter slides back rather than leave a gap at the right, and text that
  // fits stays at 0.
  line.position.x = focused_ ? std::min(0.f, std::max(slide, box.max.x - end)) : 0;

  Object& highlight = highlight_.GetObject();
  highlight.SetActive(!selection.Empty());
  // The highlight lies in a line box of its own, which must slide with the text.
  highlight.Parent()->position = line.position;
  const float from = layout.Caret(static_cast<int>(selection.begin)).min.x;
  const float to = layout.Caret(static_cast<int>(selection.end)).min.x;
  highlight.position = {(from + to) / 2, caret.Centre().y};
  highlight.size = {to - from, caret.Size().y};
}

}  // namespace tavomi
