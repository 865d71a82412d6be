/*
 * Slides a coloured banner down into a clipped slot and back up out of it. A change of text is a
 * slide out, a restyle while the banner is hidden, and a slide in, with one tween handle shared by
 * both directions so that a new slide replaces the running one.
 */
#include "widgets/title/PhraseAnimationController.h"

#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// Room in the slot for the slide's overshoot.
constexpr float kSlack = 24;
constexpr char kRestyleCall[] = "Restyle";

}  // namespace

PhraseAnimationController::PhraseAnimationController(std::string text, Paint paint, float firstDelay)
    : banner_(
          AddBox(GetObject(), {0, HiddenY()}, GetObject().size - Vec2(0, 2 * kSlack), paint, kFullyRound)),
      text_(AddLabel(banner_.GetObject(), {}, {}, "", {42, kFontBold})),
      firstDelay_(firstDelay) {
  text_.GetObject().Stretch({40, 8});
  Restyle(std::move(text), paint, GetObject().size.x);
}

// One slot height up is enough to hide it: a banner 88 high has a slot of 136, so its lower edge
// goes to 136 - 44 = 92, above the slot's top at 68.
float PhraseAnimationController::HiddenY() const { return GetObject().size.y; }

void PhraseAnimationController::Restyle(std::string text, Paint paint, float width) {
  banner_.GetObject().size.x = width;
  Skin(banner_, paint);
  Skin(text_, paint.Ink());
  text_.text = std::move(text);
}

void PhraseAnimationController::SlideIn(float delay) {
  slide_.Cancel();
  slide_ = tween::MoveY(banner_.GetObject(), 0, 0.4f).With(Ease::OutBack).Delay(delay);
}

void PhraseAnimationController::AnimateOut() {
  Cancel(kRestyleCall);
  slide_.Cancel();
  slide_ = tween::MoveY(banner_.GetObject(), HiddenY(), 0.2f).With(Ease::OutQuad).Delay(0.1f);
}

void PhraseAnimationController::Select(std::string text, Paint paint, float width) {
  // This comes first because it cancels a waiting restyle, so of two quick calls the later text
  // wins. It is out after 0.1 + 0.2 seconds, well before the change at 0.6.
  AnimateOut();
  After(kRestyleCall, 0.6f, [=, this, text = std::move(text)] {
    Restyle(text, paint, width);
    SlideIn(0);
  });
}

PhraseAnimationController& AddPhraseBanner(Object& parent, Vec2 position, Vec2 size, std::string text,
                                           Paint paint, float firstDelay) {
  Object& slot = parent.AddChild("PhraseBanner", position, size + Vec2(0, 2 * kSlack));
  slot.Add<Clipper>();
  return slot.Add<PhraseAnimationController>(std::move(text), paint, firstDelay);
}

}  // namespace tavomi
