/*
 * Shows and hides a panel in two steps of 0.2 seconds: the backdrop comes before the content and
 * leaves after it. The content takes touches only between the end of its fade in and the start of
 * closing. The callbacks hold `this`, so the panel must stay at one address while a fade runs.
 */
#include "menus/panels/FadingPanel.h"

#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kFadeSeconds = 0.2f;

Object& AddBackdrop(Object& root) {
  Object& backdrop = AddPanel(root, "Backdrop", {}, {}, palette::kBackground.WithAlpha(0.94f), 0).Stretch();
  backdrop.alpha = 0;
  return backdrop;
}

}  // namespace

FadingPanel::FadingPanel(Object& canvas, std::string name, std::function<void()> tapped)
    : root_(canvas.AddChild(std::move(name)).Stretch()),
      backdrop_(AddBackdrop(root_)),
      content_(root_.AddChild("Content").Stretch()) {
  content_.alpha = 0;
  root_.SetActive(false);
  TouchableOf(backdrop_).Click.Connect(backdrop_,
                                       [&backdrop = backdrop_, tapped = std::move(tapped)](const Pointer&) {
                                         // An empty `tapped` leaves the backdrop inert, and a tap
                                         // early in the fade, with alpha below 0.9, is ignored.
                                         if (tapped && backdrop.alpha >= 0.9f) tapped();
                                       });
}

void FadingPanel::Open(std::function<void()> then) {
  root_.SetActive(true);
  content_.touchable = false;
  tween::Fade(backdrop_, 1, kFadeSeconds);
  tween::Fade(content_, 1, kFadeSeconds).Delay(kFadeSeconds).Then([this, then = std::move(then)] {
    content_.touchable = true;
    then();
  });
}

void FadingPanel::Close(std::function<void()> then) {
  // A second call during the fade returns here, and its `then` is never called.
  if (std::exchange(closing_, true)) return;
  content_.touchable = false;
  tween::Cancel(content_);
  tween::Fade(content_, 0, kFadeSeconds);
  tween::Fade(backdrop_, 0, kFadeSeconds).Delay(kFadeSeconds).Then([this, then = std::move(then)] {
    root_.SetActive(false);
    closing_ = false;
    then();
  });
}

}  // namespace tavomi
