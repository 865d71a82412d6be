#include "versus/lobby/account/ConfirmAccountPanel.h"

#include "core/audio/AudioManager.h"
#include "online/AccountSession.h"
#include "store/StoreWidgets.h"
#include "versus/lobby/account/AccountChecks.h"
#include "versus/lobby/account/AccountFacts.h"
#include "versus/lobby/base/FormField.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kUpperY = -205, kLowerY = -375;
constexpr float kSuccessSeconds = 1;
constexpr Sprite kSent{"lobby/letter"}, kUnsent{"lobby/letter-unsent"};

}  // namespace

ConfirmAccountPanel::ConfirmAccountPanel(LobbyPanels& lobby)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, "ConfirmAccountPanel", {}, {LobbyScreen::kPanelWidth, 1020}),
             {.coversPanels = true}),
      letter_(AddPicture(popup_.panel, {0, 315}, {260, 190}, kSent)),
      desc_(AddLabel(popup_.panel, {0, 100}, {830, 200}, "")),
      mail_(AddLabel(popup_.panel, {0, -55}, {830, 80}, "", type::kValue.In(palette::kBlueText))),
      defaultGroup_(popup_.panel.AddChild("VerifyMailDefaultGroup")),
      confirmingGroup_(AddSpinner(popup_.panel, {0, (kUpperY + kLowerY) / 2})),
      wrongMailGroup_(popup_.panel.AddChild("WrongMailGroup")),
      newMail_(AddFormField(wrongMailGroup_, "NewMail", {0, kUpperY}, 830, GetText("MailPlaceholderTxt"))) {
  Object& panel = popup_.panel;
  AddTitlePill(panel, GetText("ConfirmAccountTitle"), palette::kAmber, 640);
  AddCloseButton(panel, [this] { Close(); });
  popup_.Cover().OnClick([this] { Close(); });

  AddButton(defaultGroup_, "ResendMail", {-215, kUpperY}, {400, 130}, GetText("ConfirmResendBtn"))
      .SetTextSize(40)
      .OnClick([this] { ResendVerificationMail(); });
  AddButton(defaultGroup_, "WrongMail", {215, kUpperY}, {400, 130}, GetText("WrongMailBtn"))
      .SetTextSize(40)
      .OnClick([this] {
        AudioManager::AudioTouch();
        ShowGroup(wrongMailGroup_);
      });
  AddButton(defaultGroup_, "ConfirmAccountOk", {0, kLowerY}, {830, 150}, GetText("Ok"), palette::kGreen)
      .OnClick([this] { Close(); });

  // The mail of a sign-up may be refused after the panel has said that it was sent.
  MyAccount().MailAnswered.Connect(*this, [this] {
    if (desc_.text == GetText("ConfirmAccountWarningDesc")) return ShowWhetherMailWasSent();
    letter_.SetSprite(MyAccount().VerificationMailFailed() ? kUnsent : kSent);
  });

  newMail_.OnSubmit([this] { ChangeEmailButtonPressed(); });
  AddButton(wrongMailGroup_, "ChangeMail", {0, kLowerY}, {830, 150}, GetText("ChangeMailBtn"),
            palette::kGreen)
      .OnClick([this] { ChangeEmailButtonPressed(); });
}

void ConfirmAccountPanel::ShowWhetherMailWasSent() {
  const bool failed = MyAccount().VerificationMailFailed();
  desc_.text = failed ? GetText("SendConfirmMailFailedDesc") : GetText("ConfirmAccountWarningDesc");
  letter_.SetSprite(failed ? kUnsent : kSent);
}

void ConfirmAccountPanel::ShowConfirmMailAfterAccountCreation() {
  ShowWhetherMailWasSent();
  ShowMyMail(mail_);
  ShowGroup(defaultGroup_);
  popup_.SlideIn();
}

void ConfirmAccountPanel::ShowConfirmAccountPanel() {
  if (!lobby_.CanInteract) return;
  lobby_.HideAccountSettings();
  ShowConfirmMailAfterAccountCreation();
  if (MyAccount().IsUserConfirmed()) return;
  desc_.text = GetText("ConfirmAccountErrorDesc");
  ShowGroup(confirmingGroup_);
  MyAccount().IsUserConfirmed({*this, [this](bool) { AccountDataReloaded(); }});
}

void ConfirmAccountPanel::AccountDataReloaded() {
  ShowGroup(defaultGroup_);
  if (!MyAccount().IsUserConfirmed()) return;
  desc_.text = GetText("ConfirmSuccessDesc");
  After(kSuccessSeconds, [this] { Close(); });
}

void ConfirmAccountPanel::Close() {
  if (IsUp() && lobby_.TakeLock()) popup_.SlideOut();
}

void ConfirmAccountPanel::ShowGroup(const Object& shown) {
  for (Object* group : {&defaultGroup_, &confirmingGroup_, &wrongMailGroup_})
    group->SetActive(group == &shown);
}

void ConfirmAccountPanel::ResendVerificationMail() {
  AudioManager::AudioTouch();
  if (!std::exchange(canConfirm_, false)) return;
  desc_.text = GetText("SendingConfirmMailDesc");
  MyAccount().SendVerificationMail({*this, [this](bool sent, const std::string& message) {
                                      desc_.text = message;
                                      canConfirm_ = !sent;
                                    }});
}

void ConfirmAccountPanel::ChangeEmailButtonPressed() {
  AudioManager::AudioTouch();
  if (changingMail_) return;
  if (!IsMailAddress(newMail_.Trimmed())) {
    desc_.text = GetText("ChangeMailInvalidDesc");
    return newMail_.ShowError(true);
  }
  changingMail_ = true;
  desc_.text = GetText("ChangingMailDesc");
  AccountSession::SetNewBackendUserMail(newMail_.Trimmed(),
                                        {*this, [this](bool success) { AccountMailChanged(success); }});
}

void ConfirmAccountPanel::AccountMailChanged(bool success) {
  changingMail_ = false;
  desc_.text = success ? GetText("ChangeMailSuccessDesc") : GetText("ChangeMailFailedDesc");
  ShowMyMail(mail_);
  ShowGroup(defaultGroup_);
}

}  // namespace tavomi
