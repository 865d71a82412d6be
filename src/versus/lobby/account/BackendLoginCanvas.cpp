#include "versus/lobby/account/BackendLoginCanvas.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/draw/Clipper.h"
#include "platform/Platform.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kSlotSize{850, 360};

Object& AddSlider(Object& panel) {
  Object& slot = panel.AddChild("Slot", {0, -230}, kSlotSize);
  slot.Add<Clipper>();
  return slot.AddChild("Slider");
}

}  // namespace

BackendLoginCanvas::BackendLoginCanvas(LobbyPanels& lobby)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, "BackendLoginCanvas", {}, {LobbyScreen::kPanelWidth, 920}),
             {.seconds = 0.4f, .coversPanels = true}),
      slider_(AddSlider(popup_.panel)),
      buttons_(slider_.AddChild("Buttons")),
      waiting_(slider_.AddChild("Waiting")) {
  Object& panel = popup_.panel;
  AddTitlePill(panel, GetText("VersusLogInBtn"));
  AddCloseButton(panel, [this] { Close(); });
  popup_.Cover().OnClick([this] { Close(); });
  AddPicture(panel, {0, 260}, {300, 190}, "lobby/id-card");
  AddMessageArea(panel, {0, 55}, GetText("LoginWithProviderDesc"));

  const bool supported = Platform::Get().online.GetGameServices().Supported();
  AddButton(buttons_, "GameServicesLogin", {0, 88}, {830, 150}, GetText("GameServicesLoginTxt"),
            palette::kGreen)
      .SetIcon(kGameServicesIcon)
      .OnClick([&lobby] { lobby.Account().LoginWithGameServices(); })
      .GetObject()
      .SetActive(supported);
  AddButton(buttons_, "MailLogin", {0, supported ? -88 : 0}, {830, 150}, GetText("MailLoginBtn"),
            palette::kBlue)
      .SetIcon("lobby/envelope")
      .OnClick([&lobby] { lobby.Account().login.ShowTavomiLoginPanel(false); });

  AddSpinner(waiting_, {0, 60});
  AddLabel(waiting_, {0, -70}, {830, 80}, GetText("VersusLoggingInBtn"), type::kQuiet);
}

void BackendLoginCanvas::ShowBackendLoginPanel() {
  AnalyticsManager::LogEvent(Event::Versus_Login_Panel_Open);
  ShowProviderLoginAnim(false, /*immediate=*/true);
  popup_.SlideIn();
}

void BackendLoginCanvas::ShowProviderLoginAnim(bool show, bool immediate) {
  const float seconds = immediate ? 0.05f : 0.3f;
  const float pause = show || immediate ? 0 : 0.25f;
  tween::Cancel(slider_);
  tween::MoveY(slider_, kSlotSize.y, seconds).With(Ease::InCubic).Then([=, this] {
    buttons_.SetActive(!show);
    waiting_.SetActive(show);
    tween::MoveY(slider_, 0, seconds).With(Ease::OutCubic).Delay(pause);
  });
}

void BackendLoginCanvas::Close() {
  if (!lobby_.CanInteract) return;
  lobby_.Account().ForgetActionAfterLogin();
  Hide();
}

void BackendLoginCanvas::Hide() {
  if (IsUp()) popup_.SlideOut();
}

}  // namespace tavomi
