#include "versus/lobby/base/LobbyPopup.h"

#include "core/audio/AudioManager.h"
#include "widgets/Widgets.h"

namespace tavomi {

LobbyPopup::LobbyPopup(LobbyScreen& lobby, Object& panel, Style style)
    : panel(panel), rest(panel.position), lobby_(lobby), style_(style) {
  if (style.coversPanels) cover_ = &AddDimmer(lobby.canvas, panel.name + "Blocker");
  panel.position = style.away;
  panel.SetActive(false);
}

bool LobbyPopup::IsUp() const { return panel.IsActive(); }

void LobbyPopup::SlideIn() {
  if (style_.audible) AudioManager::PopupIn();
  leaving_ = false;
  lobby_.Dim(panel, true);
  if (cover_) {
    cover_->GetObject().BringToFront();
    cover_->Show(LobbyScreen::kDimAlpha);
  }
  panel.BringToFront();
  panel.SetActive(true);
  Slide(rest, style_.in, [this] { lobby_.CanInteract = true; });
}

void LobbyPopup::SlideOut(std::function<void()> then) {
  if (leaving_ && IsUp()) return;
  leaving_ = true;
  if (style_.audible) AudioManager::PopupOut();
  lobby_.Dim(panel, false);
  if (cover_) cover_->Hide();
  Slide(style_.away, style_.out, [this, then = std::move(then)] {
    panel.SetActive(false);
    lobby_.CanInteract = true;
    if (then) then();
  });
}

void LobbyPopup::Slide(Vec2 to, Ease ease, std::function<void()> then) {
  lobby_.CanInteract = false;
  slide_.Cancel();
  slide_ = tween::Move(panel, to, style_.seconds).With(ease).Then(lobby_, std::move(then));
}

void AddCloseButton(Object& panel, std::function<void()> action) {
  Button& button = AddRoundButton(panel, panel.name + "Close", {-45, -20}, 110, icons::kClose);
  button.OnClick(std::move(action)).GetObject().Anchor({1, 1});
}

}  // namespace tavomi
