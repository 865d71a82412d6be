/*
 * Scripts the hand as two animation clips whose events type, erase and send letters on the demo
 * board and in the typing zone. Gestures writes a clip's keyframes along a running clock, so the
 * order of the calls is the order of play. What follows a sent word runs as a routine beside the
 * clip, and its waits are matched to the clip's remaining time. Reset must stop both sides before
 * another slide begins.
 */
#include "menus/tutorial/TutoralHandScript.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "menus/tutorial/DemoFrame.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

using enum DemoSlot;

// The order is that of typing: the index of a tile is its place in the zone.
constexpr DemoSlot kFirstWord[] = {H, E, L, LL, O};
constexpr DemoSlot kCorrectedWord[] = {W, A, S, T, EEE};
constexpr DemoSlot kWrongLetters[] = {EE, I};
constexpr int kWordScore = 6;
constexpr char kSlide3Anim[] = "Slide3Anim";

constexpr Vec2 kHandRest{0, -60};
constexpr Vec2 kSwipeFrom{-300, -60}, kSwipeTo{160, -60};
/// The finger stays below a letter's middle, so that the letter can be read.
constexpr Vec2 kBelowLetter{14, -30};

/// Writes the keyframes of a clip, one gesture after another.
class Gestures {
 public:
  // Holds on to the clip, and writes events to it at once but the two tracks only in Finish.
  explicit Gestures(Animation& clip) : clip_(clip) {}

  Gestures& Wait(float seconds) {
    time_ += seconds;
    return *this;
  }
  // Repeats the last position at the current time before moving. Without that key the hand would
  // creep towards its next goal during the waits and presses in between.
  Gestures& MoveTo(Vec2 to, float seconds = 0.4f) {
    path_.push_back({time_, path_.back().value});
    Wait(seconds);
    path_.push_back({time_, to, Ease::InOutCubic});
    return *this;
  }
  Gestures& Press() { return ScaleTo(0.82f); }
  Gestures& Lift() { return ScaleTo(1); }
  Gestures& Do(std::function<void()> event) {
    clip_.At(time_, std::move(event));
    return *this;
  }
  // Takes 0.6 seconds: 0.4 to get there, 0.1 to press and 0.1 to lift. The event comes at 0.5,
  // with the finger fully down.
  Gestures& Tap(Vec2 letter, std::function<void()> event) {
    return MoveTo(letter + kBelowLetter).Press().Do(std::move(event)).Lift();
  }
  Gestures& Swipe(std::function<void()> event) {
    return MoveTo(kSwipeFrom, 0.5f).Press().MoveTo(kSwipeTo).Do(std::move(event)).Lift();
  }
  /// Returns to where it began, so that the clip can start over without a jump.
  void Finish(Vec2& position, Vec2& scale) {
    MoveTo(kHandRest, 0.6f);
    clip_.Track(position, std::move(path_)).Track(scale, std::move(scales_));
  }

 private:
  // Holds the old scale up to this moment, for the same reason as in MoveTo.
  Gestures& ScaleTo(float scale) {
    scales_.push_back({time_, scales_.back().value});
    Wait(0.1f);
    scales_.push_back({time_, Vec2(scale)});
    return *this;
  }

  Animation& clip_;
  float time_ = 0;
  std::vector<Keyframe<Vec2>> path_{{0, kHandRest}};
  std::vector<Keyframe<Vec2>> scales_{{0, Vec2(1)}};
};

Object& AddSwipeHint(Object& stage) {
  Object& hint = stage.AddChild("Swipe");
  AddBox(hint, (kSwipeFrom + kSwipeTo) / 2.f, {kSwipeTo.x - kSwipeFrom.x, 18}, palette::kGreenText,
         kFullyRound);
  AddIcon(hint, kSwipeTo - Vec2(14, 0), 110, icons::kChevronRight, palette::kGreenText);
  return hint;
}

}  // namespace

TutoralHandScript::TutoralHandScript(Object& stage, DemoBoard& board, DemoFrame& frame)
    : board_(board),
      frame_(frame),
      swipe_(AddSwipeHint(stage)),
      hand_(stage.AddChild("Hand")),
      dragObj_(board.AddCopy(hand_, A)),
      picture_(AddPicture(hand_, {}, {170, 204}, "lessons/hand").GetObject()),
      animator_(hand_.Add<Animator>()) {
  // Pressing scales the picture about this point, so the tip stays on the letter.
  picture_.pivot = {0.38f, 0.93f};  // The fingertip.
  // Undoes the finger's offset: with the hand at a letter's place plus (14, -30), the dragged tile
  // lies exactly on that place.
  dragObj_.position = -kBelowLetter;
  AddSlide2Clip();
  AddSlide3Clip();
  Reset();
}

void TutoralHandScript::AddSlide2Clip() {
  Gestures hand(animator_.AddClip("Slide2Anim"));
  hand.Wait(0.2f).Tap(DemoBoard::PlaceOf(H), [this] { TypeTile(H, 0); });
  // The second tap on the same tile takes its letter back, before the whole word is typed.
  hand.Tap(DemoBoard::PlaceOf(H), [this] {
    board_.SetPressed(H, false);
    frame_.Erase(0);
  });
  for (int place = 0; place < std::ssize(kFirstWord); ++place)
    hand.Tap(DemoBoard::PlaceOf(kFirstWord[place]), [this, place] { TypeTile(kFirstWord[place], place); });
  hand.Do([this] { tween::Fade(swipe_, 1, 0.2f); }).Wait(0.2f);
  hand.Swipe([this] { Run(AcceptFirstWord()); });
  hand.Finish(hand_.position, picture_.scale);
}

// In English the zone goes from WEI to WEISTE; taking out place 2 closes it up to WESTE, and the A
// dropped on place 1 makes it WASTE.
void TutoralHandScript::AddSlide3Clip() {
  Gestures hand(animator_.AddClip(kSlide3Anim));
  hand.Wait(0.3f);
  hand.Tap(DemoBoard::PlaceOf(S), [this] { TypeTile(S, 3); });
  hand.Tap(DemoBoard::PlaceOf(T), [this] { TypeTile(T, 4); });
  hand.Tap(DemoBoard::PlaceOf(EEE), [this] { TypeTile(EEE, 5); });
  hand.Swipe([this] { Run(RejectWord()); }).Wait(1.1f);
  hand.Tap(DemoFrame::PlaceOf(2), [this] {
    board_.SetPressed(I, false);
    frame_.Remove(2);
  });
  hand.Wait(0.4f).MoveTo(DemoBoard::PlaceOf(A) + kBelowLetter).Press().Do([this] {
    dragObj_.SetActive(true);
  });
  hand.MoveTo(DemoFrame::PlaceOf(1) + kBelowLetter, 0.8f).Lift().Do([this] {
    dragObj_.SetActive(false);
    board_.SetPressed(EE, false);
    TypeTile(A, 1);
  });
  hand.Wait(0.4f).Swipe([this] { Run(AcceptCorrectedWord()); });
  hand.Finish(hand_.position, picture_.scale);
}

void TutoralHandScript::Reset() {
  // A routine left running would change the board or replay a clip on the next slide.
  StopRoutines();
  hand_.SetActive(false);
  dragObj_.SetActive(false);
  // Rest may have been stopped halfway, with the animator still at a standstill.
  animator_.speed = 1;
  tween::Cancel(swipe_);
  swipe_.alpha = 0;
  board_.Reset();
  frame_.Reset();
}

void TutoralHandScript::PlaySlide2() { hand_.SetActive(true); }

void TutoralHandScript::Slide3In() {
  // No letter of this slide's words uses these tiles.
  for (const DemoSlot slot : kFirstWord) board_.Tile(slot).SetActive(false);
  hand_.SetActive(true);
  TypeMisspeltStart();
  // The clip has just been started, so this holds the hand at its first position while the player
  // reads.
  Run(Rest(1.5f));
}

void TutoralHandScript::TypeTile(DemoSlot slot, int place) {
  board_.SetPressed(slot, true);
  frame_.Type(place, board_.LetterOf(slot));
}

void TutoralHandScript::TypeMisspeltStart() {
  TypeTile(W, 0);
  TypeTile(EE, 1);
  TypeTile(I, 2);
  // The slide starts with the first word's score, so that the corrected word's "+6" leads to 12.
  frame_.SetScore(kWordScore);
  animator_.Play(kSlide3Anim);
}

// The clip has 0.7 seconds left when this starts, and it is replayed after 1.1, when the hand is
// back at rest.
Routine TutoralHandScript::AcceptFirstWord() {
  board_.Shrink(kFirstWord);
  frame_.Accept(kWordScore);
  co_await Seconds(0.5f);
  tween::Fade(swipe_, 0, 0.1f);
  frame_.SetScore(0);
  board_.Regrow(kFirstWord);
  co_await Seconds(0.6f);
  animator_.PlayDefault();
}

// The clip waits until 1.2 seconds after the event. The rest begins at 1.0 and so holds the hand
// before it sets off for the wrong letter.
Routine TutoralHandScript::RejectWord() {
  frame_.Reject();
  co_await Seconds(0.5f);
  WordRejected.Emit();
  co_await Seconds(0.5f);
  if (std::exchange(slide3Txt2Delay_, false)) co_await Rest(2);
}

Routine TutoralHandScript::AcceptCorrectedWord() {
  board_.Shrink(kCorrectedWord);
  frame_.Accept(2 * kWordScore);
  co_await Seconds(1.4f);
  board_.Regrow(kCorrectedWord);
  board_.Regrow(kWrongLetters);
  TypeMisspeltStart();
}

// Only the animator stands still; this routine's own wait goes on and sets it moving again.
Routine TutoralHandScript::Rest(float seconds) {
  animator_.speed = 0;
  co_await Seconds(seconds);
  animator_.speed = 1;
}

}  // namespace tavomi
