/*
 * Moves a dash along by stretching it to the left and then drawing its right end in after it,
 * while its thickness stays the same. AnimIn can be called at any time, as it first stops a crawl
 * under way and returns to the start.
 */
#include "menus/tutorial/TutorialLineAnim.h"

#include "engine/anim/Tween.h"
#include "engine/draw/Shapes.h"
#include "widgets/Palette.h"

namespace tavomi {
namespace {

constexpr float kThickness = 10;
constexpr float kStrokeSeconds = 0.6f;

}  // namespace

// Takes the start from the object's position now, so the object must be placed before this
// component is added.
TutorialLineAnim::TutorialLineAnim() : origin_(GetObject().position) {
  GetObject().Add<RoundedRect>(palette::kRed, kFullyRound);
}

void TutorialLineAnim::AnimIn() {
  RsetPos();
  Run(Crawl());
}

void TutorialLineAnim::RsetPos() {
  StopRoutines();
  tween::Cancel(GetObject());
  GetObject().position = origin_;
  GetObject().size = {0, kThickness};
}

Routine TutorialLineAnim::Crawl() {
  Object& line = GetObject();
  for (int step = 0; step < kSteps; ++step) {
    // The right end is held while the dash grows. From x = 0 it comes to span -100 to 0; with the
    // pivot on the left and the position at -100 it covers the same span, and then shrinks to
    // -100, where the next step starts.
    line.pivot.x = 1;
    tween::Resize(line, {kStep, kThickness}, kStrokeSeconds).With(Ease::InOutQuad);
    co_await Seconds(kStrokeSeconds);
    line.pivot.x = 0;
    line.position.x -= kStep;
    tween::Resize(line, {0, kThickness}, kStrokeSeconds).With(Ease::InOutQuad);
    co_await Seconds(kStrokeSeconds);
  }
  line.position = origin_;
}

}  // namespace tavomi
