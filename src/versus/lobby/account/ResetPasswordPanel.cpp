#include "versus/lobby/account/ResetPasswordPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "online/AccountSession.h"
#include "platform/Platform.h"
#include "versus/lobby/account/AccountChecks.h"
#include "versus/lobby/account/AccountFacts.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/FormField.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {

ResetPasswordPanel::ResetPasswordPanel(LobbyPanels& lobby)
    : lobby_(lobby),
      form_(
          lobby, "Reset", GetText("ResetPasswordTitle"), [this] { OnResetPasswordSendBtnPressed(); },
          [this] { Close(); }) {
  form_.field.SetPlaceholder(GetText("MailPlaceholderTxt"));
  form_.popup.Cover().OnClick([this] { Close(); });
}

void ResetPasswordPanel::ResetPasswordBtnOnLoginPanel() {
  if (!lobby_.CanInteract) return;
  if (!Data().network.IsNetworkReachable()) return lobby_.Account().ShowProviderLoginErrorPanel();
  form_.message.text = GetText("ResetPasswordDesc");
  form_.send.SetText(GetText("ConfirmSendBtn"));
  lobby_.Account().login.Hide([this] { form_.popup.SlideIn(); });
  lobby_.Dim(form_.popup.panel, true);
}

bool ResetPasswordPanel::IsUp() const { return lobby_.IsDimmedFor(form_.popup.panel); }

void ResetPasswordPanel::Close() {
  if (!lobby_.CanInteract) return;
  lobby_.Account().ForgetActionAfterLogin();
  const bool formIsUp = form_.popup.IsUp();
  if (formIsUp) form_.popup.SlideOut();
  lobby_.Dim(form_.popup.panel, formIsUp);
}

void ResetPasswordPanel::OnResetPasswordSendBtnPressed() {
  if (!lobby_.CanInteract) return;
  AudioManager::AudioTouch();
  if (!Data().network.IsNetworkReachable()) return lobby_.Account().ShowProviderLoginErrorPanel();
  const std::string mail = form_.field.Trimmed();
  if (!IsMailAddress(mail)) {
    form_.message.text = GetText("StatusMailReset");
    return form_.field.ShowError(true);
  }
  form_.send.SetText(GetText("ConfirmResendBtn"));
  AnalyticsManager::LogEvent(Event::Password_Reset_Requested);
  MyAccount().SendPasswordResetMail(mail, {*this, [this](bool success) { PasswordResetCallback(success); }});
}

void ResetPasswordPanel::PasswordResetCallback(bool success) {
  if (!success) return lobby_.Account().ShowProviderLoginErrorPanel(Platform::Get().settings.supportEmail);
  form_.message.text = GetText("StatusMailResetSent");
}

}  // namespace tavomi
