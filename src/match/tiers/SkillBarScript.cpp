/*
 * Shows a skill rating as one bar that fills in gold above zero and in red below it, sliding to
 * each new value.
 */
#include "match/tiers/SkillBarScript.h"

#include "core/profile/Progression.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Color kUp = kGoldCoinColor;
constexpr Color kDown = Color::Bytes(204, 23, 50);
/// The rating at which the red bar is full.
constexpr float kRockBottom = -50;

}  // namespace

SkillBarScript& SkillBarScript::Create(Object& topPanel) {
  ProgressBar& bar = AddProgressBar(topPanel, {0, -86}, {600, 15}, kUp);
  bar.GetObject().name = "SkillBar";
  return bar.GetObject().Add<SkillBarScript>(bar);
}

void SkillBarScript::SetBar(float skill, float threshold) {
  // Ratings this close to zero empty the bar and leave its colour as it was.
  if (std::abs(skill) < 1) {
    SlideTo(0);
    return;
  }
  bar_.SetPaint(skill > 0 ? kUp : kDown);
  // Dividing by a negative limit makes a negative rating positive: -25 / -50 fills half the bar in
  // red. Ratings beyond either limit stop at full.
  SlideTo(std::min(skill / (skill > 0 ? threshold : kRockBottom), 1.f));
}

void SkillBarScript::HideSkillBar() {
  // Deactivated only once the bar has emptied, so that the slide can be seen.
  SlideTo(0).Then([this] { GetObject().SetActive(false); });
}

Tween SkillBarScript::SlideTo(float value) { return bar_.AnimateTo(value, 0.5f).With(Ease::InOutQuad); }

}  // namespace tavomi
