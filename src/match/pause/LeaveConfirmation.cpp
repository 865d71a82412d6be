/*
 * Asks before leaving. A first tap remembers its button, slides the question out and starts a wait
 * that forgets the button again; a tap that finds its own button remembered is the confirmation.
 */
#include "match/pause/LeaveConfirmation.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kConfirmSeconds = 2;
constexpr float kSlideSeconds = 0.3f;
constexpr Vec2 kTabSize{410, 150};
/// From the panel's lower edge.
constexpr float kShownY = -45, kHiddenY = 90;

}  // namespace

LeaveConfirmation::LeaveConfirmation(Object& panel)
    : tab_(AddBox(panel, {0, kHiddenY}, kTabSize, palette::kAmber).GetObject().Anchor({0.5f, 0})),
      text_(AddLabel(tab_, {0, -14}, {380, 100}, "", type::kValue.Sized(34).In(palette::kOnAccent))) {
  tab_.z = 1;
  tab_.SetActive(false);
}

bool LeaveConfirmation::Confirm(BackButton type, std::string question, float x) {
  RoutineRun& window = type == BackButton::Restart ? restartWindow_ : quitWindow_;
  window.Stop();
  if (modeToConfirm_ == type) return true;

  modeToConfirm_ = type;
  text_.text = std::move(question);
  tab_.position = {x, kHiddenY};
  tab_.SetActive(true);
  Slide(kShownY, Ease::OutCubic);
  window = Run(CancelConfirm());
  return false;
}

void LeaveConfirmation::Reset() {
  StopRoutines();
  modeToConfirm_.reset();
  tab_.SetActive(false);
}

Routine LeaveConfirmation::CancelConfirm() {
  // Real time, since a solo pause sets the time scale to 0 and a scaled wait would never end.
  co_await RealSeconds(kConfirmSeconds);
  modeToConfirm_.reset();
  Slide(kHiddenY, Ease::InCubic);
}

void LeaveConfirmation::Slide(float y, Ease ease) {
  // Ends an earlier slide, so that two never pull the tab in opposite directions.
  tween::Cancel(tab_);
  tween::MoveY(tab_, y, kSlideSeconds).With(ease).RealTime().Then([&tab = tab_, y] {
    // A target of -45 keeps the tab active, 90 turns it off.
    tab.SetActive(y == kShownY);
  });
}

}  // namespace tavomi
