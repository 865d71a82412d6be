/*
 * Mirrors the formed word as a row of letter objects, each with a collider and a label. Whenever
 * the word reports a change, the row is cut or extended to its length and every letter is placed
 * and written anew. The objects stand in the order of the word, which lets `IndexOf` turn an
 * object back into a place in it.
 */
#include "board/selectedController.h"

#include "board/TileMotion.h"
#include "board/rules/Geometry.h"
#include "engine/base/Utf8.h"
#include "engine/physics/Collider.h"
#include "engine/text/Label.h"
#include "widgets/Palette.h"

namespace tavomi {
namespace {

/// A word of up to this many letters fills the slots from the left; a longer one is spread over them.
constexpr int kSlots = 8;
constexpr float kFirstSlotX = -1.75f;
constexpr float kRowSpan = 3.5f;
constexpr Vec2 kLetterBox{0.5f, 0.66f};
constexpr float kLetterSize = 0.42f;

}  // namespace

selectedController::selectedController(FormedWord& word, Object& row) : word_(word), row_(row) {
  // The row stays empty until the first change is reported.
  word.Changed.Connect(*this, [this] { rePositionSelecteds(); });
}

int selectedController::IndexOf(const Object& rowLetter) const {
  const auto found = std::ranges::find(letters_, &rowLetter);
  return found == letters_.end() ? -1 : static_cast<int>(found - letters_.begin());
}

Object& selectedController::AddLetter() {
  Object& letter = row_.AddChild("", {}, kLetterBox);
  letter.tag = "selected";
  letter.Add<Collider>(Shape::Box(kLetterBox), /*trigger=*/true);
  letter.Add<Label>("", kLetterSize, kWhite, kFontHeavy).NoWrap();
  return letter;
}

void selectedController::rePositionSelecteds() {
  const int count = word_.Size();
  for (; std::ssize(letters_) > count; letters_.pop_back()) letters_.back()->Destroy();
  while (std::ssize(letters_) < count) letters_.push_back(&AddLetter());

  // Up to eight letters stand 3.5 / 7 = 0.5 apart; eleven stand 0.35 apart, and the last still
  // ends at 1.75.
  const float step = kRowSpan / static_cast<float>(std::max(count, kSlots) - 1);
  for (int i = 0; i < count; ++i) {
    const char32_t letter = word_.Entries()[i].letter;
    Object& shown = *letters_[i];
    shown.name = utf8::Encode(letter);
    shown.position = {kFirstSlotX + step * static_cast<float>(i), geometry::kRowHeight};
    // As wide as the step, so neighbouring boxes meet without overlapping when the row gets
    // crowded.
    shown.Get<Collider>()->shape = Shape::Box({step, kLetterBox.y});

    Label& label = *shown.Get<Label>();
    label.text = letter == kWildcard ? "?" : utf8::Encode(utf8::ToUpper(letter));
    label.color = (letter == kWildcard ? palette::kAmberText : palette::kText).Now();
  }
}

void selectedController::shakeSelecteds() {
  // A second wrong word during a shake starts nothing, so two rattles never move the same letter
  // at once.
  if (std::ranges::any_of(shakes_, &RoutineRun::IsRunning)) return;
  shakes_.clear();
  for (Object* letter : letters_) shakes_.push_back(Run(Rattle(letter, 0.2f)));
}

}  // namespace tavomi
