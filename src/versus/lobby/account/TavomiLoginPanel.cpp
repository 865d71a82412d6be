#include "versus/lobby/account/TavomiLoginPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "engine/ui/TextField.h"
#include "store/StoreWidgets.h"
#include "versus/lobby/account/AccountChecks.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/FormField.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kFieldWidth = 830;
constexpr float kFadeSeconds = 0.15f;

/// The rows of the form, from the top.
constexpr float RowY(int row) { return 220 - 142 * static_cast<float>(row); }

}  // namespace

TavomiLoginPanel::TavomiLoginPanel(LobbyPanels& lobby)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, "TavomiLoginPanel", {}, {LobbyScreen::kPanelWidth, 1080}),
             {.seconds = 0.4f, .audible = false, .coversPanels = true}),
      title_(AddTitlePill(popup_.panel, "", palette::kAmber, 640)),
      login_(AddArea("Login", GetText("LoginNoProviderDesc"), RowY(0), RowY(1))),
      register_(AddArea("Create", GetText("SignInNoProviderTxt"), RowY(0), RowY(2))),
      name_(AddFormField(register_.group, "CreateName", {0, RowY(1)}, kFieldWidth,
                         GetText("UsernamePlaceholderTxt"))),
      repeat_(AddFormField(register_.group, "CreateRepeat", {0, RowY(3)}, kFieldWidth,
                           GetText("RepeatPlaceholderTxt"))),
      mainButton_(AddButton(popup_.panel, "LoginSubmit", {90, -405}, {650, 150}, "", palette::kGreen)),
      cancelButton_(AddIconButton(popup_.panel, "LoginCancel", {-340, -405}, {150, 150}, {}, palette::kRed)) {
  // Tab follows the order of the hierarchy.
  name_.GetObject().SetSiblingIndex(register_.password.GetObject().SiblingIndex());
  repeat_.Input().SetMasked(true);
  for (FormField* last : {&login_.password, &repeat_}) last->OnSubmit([this] { Submit(); });
  mainButton_.OnClick([this] { Submit(); });
  cancelButton_.OnClick([this] { Close(); });
  popup_.Cover().OnClick([this] { Close(); });

  AddLink(login_.group, "ForgotPassword", {0, RowY(2) + 10}, kFieldWidth, GetText("ForgotPasswordBtn"),
          [&lobby] { lobby.Account().reset.ResetPasswordBtnOnLoginPanel(); });
  AddButton(login_.group, "CreateAccount", {0, RowY(3)}, {kFieldWidth, 124}, GetText("NewAccountBtn"))
      .OnClick([this] {
        if (!lobby_.CanInteract) return;
        SwapRegisterArea();
        AnalyticsManager::LogEvent(Event::Create_Tavomi_Account_Form_Open);
      });
}

TavomiLoginPanel::Area TavomiLoginPanel::AddArea(const std::string& name, std::string message, float mailY,
                                                 float passwordY) {
  Object& group = popup_.panel.AddChild(name + "Area");
  Area area{
      group, AddMessageArea(group, {0, 380}, std::move(message)),
      AddFormField(group, name + "Mail", {0, mailY}, kFieldWidth, GetText("MailPlaceholderTxt")),
      AddFormField(group, name + "Password", {0, passwordY}, kFieldWidth, GetText("PasswordPlaceholderTxt"))};
  area.password.Input().SetMasked(true);
  return area;
}

void TavomiLoginPanel::ShowTavomiLoginPanel(bool overrideInteract) {
  if (!lobby_.TakeLock(overrideInteract)) return;
  onRegisterArea_ = false;
  login_.group.SetActive(true);
  login_.group.alpha = 1;
  login_.message.text = GetText("LoginNoProviderDesc");
  register_.group.SetActive(false);
  register_.group.alpha = 0;
  register_.message.text = GetText("SignInNoProviderTxt");
  DrawButtons();
  AudioManager::PopupIn();
  popup_.SlideIn();
}

void TavomiLoginPanel::Close() {
  if (!lobby_.CanInteract) return;
  if (onRegisterArea_) return SwapRegisterArea();
  lobby_.Account().ForgetActionAfterLogin();
  Hide();
}

void TavomiLoginPanel::Hide(std::function<void()> then) {
  if (IsUp()) popup_.SlideOut(std::move(then));
}

void TavomiLoginPanel::Submit() {
  if (!lobby_.CanInteract) return;
  AudioManager::AudioTouch();
  AccountPanel& account = lobby_.Account();
  if (!account.CanSignIn()) return;

  const std::string mail = Shown().mail.Trimmed(), password = Shown().password.Text();
  if (onRegisterArea_) {
    if (const auto fault = CheckSignUp(mail, name_.Trimmed(), password, repeat_.Text()))
      return ShowFault(*fault);
    mainButton_.SetText(GetText("CreatingAccountBtn"));
    account.SignUp(mail, password, name_.Trimmed());
  } else {
    if (const auto fault = CheckLogin(mail, password)) return ShowFault(*fault);
    mainButton_.SetText(GetText("VersusLoggingInBtn"));
    account.Login(mail, password);
  }
}

void TavomiLoginPanel::ShowFault(const FormFault& fault) {
  lobby_.Account().messages.ShowLoginMessage(Shown().message, GetText(fault.textKey));
  switch (fault.part) {
    case FormPart::Mail: return Shown().mail.ShowError(true);
    case FormPart::Name: return name_.ShowError(true);
    case FormPart::Password: return Shown().password.ShowError(true);
    case FormPart::Repeat: return repeat_.ShowError(true);
  }
}

void TavomiLoginPanel::OnAnswered(bool success) {
  DrawButtons();
  if (success) {
    // Or whoever comes after a sign-out would only have to press the button.
    for (const FormField* secret : {&login_.password, &register_.password, &repeat_})
      secret->Input().SetText("");
  } else if (IsUp()) {
    const std::string message = onRegisterArea_ ? GetText("StatusSignInFail") : GetText("StatusLoginFail");
    lobby_.Account().messages.ShowLoginMessage(Shown().message, message);
  }
}

void TavomiLoginPanel::SwapRegisterArea() {
  lobby_.CanInteract = false;
  AudioManager::AudioTouch();
  Object& leaving = Shown().group;
  onRegisterArea_ = !onRegisterArea_;
  DrawButtons();
  Shown().group.SetActive(true);
  tween::Fade(leaving, 0, kFadeSeconds);
  tween::Fade(Shown().group, 1, kFadeSeconds).Delay(kFadeSeconds).Then([this, &leaving] {
    leaving.SetActive(false);
    lobby_.CanInteract = true;
  });
}

void TavomiLoginPanel::DrawButtons() {
  title_.text = onRegisterArea_ ? GetText("NewAccountTitle") : GetText("MailLoginBtn");
  mainButton_.SetText(onRegisterArea_ ? GetText("CreateAccountBtn") : GetText("VersusLogInBtn"));
  cancelButton_.SetIcon(onRegisterArea_ ? icons::kArrowLeft : icons::kClose);
}

}  // namespace tavomi
