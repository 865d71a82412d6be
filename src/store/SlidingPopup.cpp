#include "store/SlidingPopup.h"

namespace tavomi {

SlidingPopup::SlidingPopup(Object& panel, float shownY, float hiddenY)
    : panel_(panel), shownY_(shownY), hiddenY_(hiddenY) {
  panel.position.y = hiddenY;
  panel.SetActive(false);
}

void SlidingPopup::Show() {
  up_ = true;
  panel_.SetActive(true);
  slide_.Cancel();
  slide_ = tween::MoveY(panel_, shownY_, kSeconds).With(Ease::OutCubic);
}

void SlidingPopup::Hide() {
  up_ = false;
  slide_.Cancel();
  slide_ = tween::MoveY(panel_, hiddenY_, kSeconds).With(Ease::InCubic);
  slide_.Then([&panel = panel_] { panel.SetActive(false); });
}

}  // namespace tavomi
