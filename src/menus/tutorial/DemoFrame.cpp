/*
 * Draws the match panels around the demo board and plays the typing zone's reactions to a word.
 * Letter labels, flash, "+6" and cross are all children of the zone, whose clipper cuts off what
 * lies outside it. A letter keeps its index in letters_ even when its label has slid to another
 * place, so positions hold good only until Reset puts the labels back. Accept begins with Reset,
 * while Reject leaves the letters standing to be corrected.
 */
#include "menus/tutorial/DemoFrame.h"

#include "board/rules/Shake.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

// The bars' inner edges. A box is placed by its middle, so the upper one sits at 690 + 400 = 1090
// and reaches down to 690.
constexpr float kTopEdge = 690, kBottomEdge = -624;
/// Enough to fill the tallest screen.
constexpr Vec2 kBarSize{1400, 800};
constexpr Vec2 kZonePosition{64, -720};
constexpr Vec2 kZoneSize{908, 128};
constexpr float kFirstPlaceX = -380, kPlacePitch = 100;
/// In the zone, which hides it while it is down.
constexpr float kPlusDownY = -170, kPlusUpY = 4;

// Relative to the middle of the zone: place 0 lies at x = -380 and place 5 at 120, which leaves
// the right end free for the cross at 380.
Vec2 InZone(int place) { return {kFirstPlaceX + kPlacePitch * static_cast<float>(place), 0}; }

Object& AddBars(Object& stage) {
  Object& root = stage.AddChild("Frame");
  AddBox(root, {0, kTopEdge + kBarSize.y / 2}, kBarSize, palette::kPanel, 0);
  AddBox(root, {0, kBottomEdge - kBarSize.y / 2}, kBarSize, palette::kPanel, 0);
  AddIcon(root, {-470, 902}, 44, icons::kPause, palette::kRaised);
  AddIcon(AddSlab(root, {-460, kZonePosition.y}, {108, kZoneSize.y}).Face(), {}, 60, icons::kClose);
  for (const float x : {-150.f, 0.f, 150.f}) AddBox(root, {x, -874}, Vec2(112), palette::kWell, kFullyRound);
  return root;
}

}  // namespace

DemoFrame::DemoFrame(Object& stage)
    : root_(AddBars(stage)),
      topScore_(AddLabel(root_, {0, 810}, {400, 170}, "0", type::kHuge.Sized(120))),
      zone_(AddBox(root_, kZonePosition, kZoneSize).GetObject().Add<Clipper>().GetObject()),
      flash_(zone_),
      plus_(AddLabel(zone_, {0, kPlusDownY}, {300, 120}, "+6", type::kTitle).GetObject()),
      cross_(AddIcon(zone_, {380, 0}, 80, icons::kClose, palette::kRedText).GetObject()) {
  for (int place = 0; place < kPlaces; ++place)
    letters_[place] = &AddLabel(zone_, InZone(place), {kPlacePitch, 120}, "", type::kTitle);
  Reset();
}

Vec2 DemoFrame::PlaceOf(int place) { return kZonePosition + InZone(place); }

void DemoFrame::SetScore(int score) { topScore_.text = std::to_string(score); }

void DemoFrame::Type(int place, char32_t letter) {
  letters_[place]->text = utf8::Encode(utf8::ToUpper(letter));
}

void DemoFrame::Erase(int place) { letters_[place]->text.clear(); }

// With place 2 removed, label 3 slides to where label 2 stood but is still reached as place 3. The
// emptied label stays where it is.
void DemoFrame::Remove(int place) {
  Erase(place);
  for (int next = place + 1; next < kPlaces; ++next)
    tween::MoveX(letters_[next]->GetObject(), InZone(next - 1).x, 0.1f);
}

// Reset comes first because it stops a shake, hides the cross and would also cancel the "+6" that
// is sent up below. It doesn't touch the score.
void DemoFrame::Accept(int score) {
  Reset();
  SetScore(score);
  flash_.AnimType(WordFlash::Kind::Valid);
  tween::MoveY(plus_, kPlusUpY, 0.4f).With(Ease::OutCirc).Then([&plus = plus_] {
    tween::MoveY(plus, kPlusDownY, 0.4f).With(Ease::InCirc);
  });
}

void DemoFrame::Reject() {
  flash_.AnimType(WordFlash::Kind::Wrong);
  cross_.SetActive(true);
  Run(ShakeCo());
}

void DemoFrame::Reset() {
  StopRoutines();
  tween::Cancel(plus_);
  plus_.position.y = kPlusDownY;
  cross_.SetActive(false);
  for (int place = 0; place < kPlaces; ++place) {
    Erase(place);
    tween::Cancel(letters_[place]->GetObject());
    letters_[place]->GetObject().position = InZone(place);
  }
}

// Each pass sets the position afresh from InZone, so offsets don't add up. It would also undo the
// slide of Remove, so the two must not overlap.
Routine DemoFrame::ShakeCo() {
  constexpr float kSeconds = 0.2f;
  constexpr float kMagnitude = 5;
  // The last offset, at the full time, is none.
  for (float elapsed = 0; elapsed < kSeconds;) {
    elapsed += Time::Delta();
    for (int place = 0; place < kPlaces; ++place)
      letters_[place]->GetObject().position = InZone(place) + ShakeOffset(kMagnitude, elapsed / kSeconds);
    co_await NextFrame();
  }
}

}  // namespace tavomi
