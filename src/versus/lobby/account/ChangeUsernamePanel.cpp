#include "versus/lobby/account/ChangeUsernamePanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "engine/ui/TextField.h"
#include "online/AccountSession.h"
#include "versus/lobby/account/AccountChecks.h"
#include "versus/lobby/account/AccountFacts.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/FormField.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {

ChangeUsernamePanel::ChangeUsernamePanel(LobbyPanels& lobby)
    : lobby_(lobby),
      form_(
          lobby, "Rename", GetText("ChangeUsernameBtn"), [this] { Send(); }, [this] { Close(); }) {}

void ChangeUsernamePanel::OnPlayerInfoEditUsernameBtnPressed() {
  if (!lobby_.CanInteract) return;
  form_.message.text = GetText("VersusSettingsDesc");
  EmptyField();
  lobby_.Account().settings.Hide([this] { form_.popup.SlideIn(); });
  lobby_.Dim(form_.popup.panel, true);
}

void ChangeUsernamePanel::Close() {
  if (lobby_.TakeLock()) form_.popup.SlideOut();
}

void ChangeUsernamePanel::Send() {
  if (!lobby_.CanInteract) return;
  AudioManager::AudioTouch();
  const std::string name = form_.field.Trimmed();
  const std::optional<FormFault> fault = MyAccount().SignedIn()
                                             ? CheckNewName(name, MyAccount().myDisplayname)
                                             : FormFault{TextKey("StatusNoUser"), FormPart::Name};
  if (fault) {
    form_.field.ShowError(true);
    return Say(fault->textKey);
  }
  lobby_.CanInteract = false;
  Say(TextKey("StatusChangingUsername"));
  AnalyticsManager::LogEvent(Event::Change_Username_Started);
  MyAccount().SetNewBackendAuthDisplayName(
      name, {*this, [this](bool success) { ChangeUsernameCallback(success); }});
}

void ChangeUsernamePanel::ChangeUsernameCallback(bool success) {
  Say(success ? TextKey("StatusChangedUsername") : TextKey("StatusChangeUsernameFail"));
  if (success) {
    lobby_.Account().header.Fill();
    EmptyField();
  }
  lobby_.CanInteract = true;
  AnalyticsManager::LogEvent(Event::Change_Username_Finished,
                             {{EventProperty::Status, success ? ActionType::Success : ActionType::Failed}});
}

void ChangeUsernamePanel::EmptyField() {
  form_.field.Input().SetText("");
  form_.field.SetPlaceholder(MyAccount().myDisplayname);
  form_.field.ShowError(false);
}

void ChangeUsernamePanel::Say(std::string_view textKey) {
  lobby_.Account().messages.ShowLoginMessage(form_.message, GetText(textKey));
}

}  // namespace tavomi
