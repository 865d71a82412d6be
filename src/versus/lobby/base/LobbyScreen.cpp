#include "versus/lobby/base/LobbyScreen.h"

#include "widgets/Widgets.h"

namespace tavomi {

LobbyScreen::LobbyScreen()
    : canvas(GetObject()),
      page(canvas.AddChild("Page").Stretch()),
      InputBlocker(AddDimmer(canvas, "InputBlocker")) {}

bool LobbyScreen::TakeLock(bool overrideInteract) {
  return std::exchange(CanInteract, false) || overrideInteract;
}

bool LobbyScreen::IsDimmedFor(const Object& panel) const { return std::ranges::count(dimming_, &panel) > 0; }

void LobbyScreen::CanInteractAgain(float seconds) {
  After(seconds, [this] { CanInteract = true; });
}

void LobbyScreen::Dim(const Object& panel, bool dim) {
  std::erase(dimming_, &panel);
  if (dim) dimming_.push_back(&panel);
  dimming_.empty() ? InputBlocker.Hide() : InputBlocker.Show(kDimAlpha);
}

}  // namespace tavomi
