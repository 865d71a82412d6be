/*
 * Draws a hand on a track and moves it in an endless routine while the hint is shown. `AnimIn` and
 * `AnimOut` both go through `FadeTo`, which first stops the routine and the hand's tweens, so the
 * loop never runs during a fade.
 */
#include "match/tutorials/InteractiveSwipeTutoScript.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// How far the hand goes to either side, and how far it leans there.
constexpr float kReach = 255;
constexpr float kLean = 15;
constexpr float kSweepSeconds = 0.5f;
constexpr float kPressSeconds = 0.2f;

Object& AddHand(Object& parent) {
  // The track is 2 * 255 + 28 = 538 wide, so the centres of its round ends lie at -255 and 255,
  // where the fingertip stops.
  AddBox(parent, {}, {2 * kReach + 28, 28}, palette::kRaised, kFullyRound);
  Object& hand = AddPicture(parent, {}, {190, 228}, "lessons/hand").GetObject();
  hand.pivot = {0.38f, 0.93f};  // The fingertip.
  return hand;
}

}  // namespace

InteractiveSwipeTutoScript& InteractiveSwipeTutoScript::Create(Object& stage) {
  Object& object = stage.AddChild("SwipeHint", {0, 110});
  object.alpha = 0;
  return object.Add<InteractiveSwipeTutoScript>();
}

InteractiveSwipeTutoScript::InteractiveSwipeTutoScript() : hand_(AddHand(GetObject())) {
  AddLabel(GetObject(), {0, 110}, {900, 110}, GetText("SwipeTutoFirstGameTxt"),
           type::kHeading.In(palette::kGreenText));
}

void InteractiveSwipeTutoScript::AnimIn() {
  // The loop waits for the fade to end; the lines below put the hand into its starting pose,
  // wherever it was stopped before.
  FadeTo(1).Then([this] { Run(HandAnim()); });
  hand_.position.x = -kReach;
  hand_.rotation = kLean;
  hand_.scale = Vec2(1);
}

void InteractiveSwipeTutoScript::AnimOut(bool destroy) {
  const Tween fade = FadeTo(0);
  if (destroy) fade.Then([this] { GetObject().Destroy(); });
}

Routine InteractiveSwipeTutoScript::HandAnim() {
  while (true) {
    co_await Seconds(0.1f);
    tween::Scale(hand_, 0.8f, kPressSeconds).With(Ease::InCubic);
    co_await Seconds(kPressSeconds);
    Sweep(1);
    co_await Seconds(kSweepSeconds);
    tween::Scale(hand_, 1, kPressSeconds).With(Ease::InCubic);
    // Covers the 0.2 s release and a pause of 0.4 s; the way back is made unpressed.
    co_await Seconds(0.6f);
    Sweep(-1);
    co_await Seconds(kSweepSeconds);
  }
}

void InteractiveSwipeTutoScript::Sweep(float side) {
  tween::MoveX(hand_, side * kReach, kSweepSeconds).With(Ease::InOutCubic);
  // `Sweep(1)` ends at x 255 with rotation -15, and `Sweep(-1)` at -255 with 15, which is the pose
  // `AnimIn` sets for the next round.
  tween::Rotate(hand_, -side * kLean, kSweepSeconds).With(Ease::InOutQuint);
}

// The hand stands still during a fade.
Tween InteractiveSwipeTutoScript::FadeTo(float alpha) {
  StopRoutines();
  tween::Cancel(hand_);
  fade_.Cancel();
  return fade_ = tween::Fade(GetObject(), alpha, 0.15f);
}

}  // namespace tavomi
