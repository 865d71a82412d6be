/*
 * Fills the accounts and privacy panels of the settings column and answers their buttons. The fill
 * methods and AddNoConnectionPanel build the widgets and keep pointers to those that later code
 * shows, hides or moves, so AddNoConnectionPanel has to run before a press on the storage button
 * can fail. Saved games open at once or after a sign-in. The personal-data page is fetched first
 * and opened in the callback, and a failure of either step slides in the no-connection panel.
 */
#include "menus/settings/SettingsServices.h"

#include "core/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "menus/services/TitlescreenServicesLogin.h"
#include "menus/settings/SettingsLayout.h"
#include "online/MultiplayerController.h"
#include "online/services/GameServicesLink.h"
#include "platform/Platform.h"
#include "store/privacy/PrivacyFlow.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Color kBlueBtnColor = Color::Hex(0x5f83b8);
constexpr float kWidth = ColumnLayout::kWidth;
// The panel slides between these two heights and is inactive while it waits at the lower one.
constexpr float kNoConnectionShownY = -370, kNoConnectionHiddenY = -1600;

}  // namespace

void SettingsServices::FillAccounts(Object& panel) {
  // With the services' row the description moves up by 140 to leave room for the two buttons below
  // it; alone it stands in the centre.
  AddLabel(panel, {0, services_ ? 140.f : 0.f}, {kWidth - 80, 110}, GetText("SettingsAccountsDesc"),
           type::kQuiet.Sized(36));
  if (!services_) return;
  AddServicesLoginButton(panel, {0, 15}, kWidth - 80);
  AddButton(panel, "SavedGamesBtn", {0, -130}, {kWidth - 80, 100}, GetText("SettingsSavedGames"))
      .OnClick([this] { OnSavedGamesPressed(); });
}

void SettingsServices::FillPrivacy(Object& panel) {
  Button& consent = AddButton(panel, "PrivacyConsentBtn", {-205, 0}, {390, 130},
                              GetText("SettingsPrivacyOptions"), kBlueBtnColor);
  consent.OnClick([this] { OnPrivacyBtnPressed(); });
  Button& storage = AddButton(panel, "externalStorageBtn", {205, 0}, {390, 130}, GetText("SettingsMyData"));
  storage.OnClick([this] { OnStorageBtnPressed(); });
  PrivacyConsentBtn = &consent.GetObject();
  externalStorageBtn = &storage.GetObject();
  // At -205 and 205 the two buttons, each 390 wide, leave a gap of 20 between them. Without the
  // consent button the other one moves to the centre.
  if (!PrivacyFlow::PrivacyRequired()) {
    PrivacyConsentBtn->SetActive(false);
    externalStorageBtn->position.x = 0;
  }
}

void SettingsServices::AddNoConnectionPanel(Object& canvas) {
  // The dimmer is added before the panel, so that it is drawn under it.
  PrivacySettingsErrorBackPanel = &AddDimmer(canvas, "PrivacySettingsErrorBackPanel");
  Object& panel = AddPanel(canvas, "NoConnectionPanel", {0, kNoConnectionHiddenY}, {900, 620});
  panel.SetActive(false);
  AddTitlePill(panel, GetText("SettingsNoConnectionTitle"), palette::kRed);
  AddPicture(panel, {0, 120}, {200, 160}, "settings/no-connection");
  AddLabel(panel, {0, -50}, {800, 150}, GetText("SettingsNoConnectionDesc"));
  AddButton(panel, "DismissNoConnection", {0, -215}, {500, 140}, GetText("Ok"), palette::kGreen)
      .OnClick([this] { DismissNoConnectionPanel(); });
  PrivacySettingsErrorBackPanel->OnClick([this] { DismissNoConnectionPanel(); });
  NoConnectionPanel = &panel;
}

void SettingsServices::OnSavedGamesPressed() {
  AudioManager::AudioTouch();
  GameServicesLink& services = GameServicesLink::Instance();
  // A player who is signed in gets the saves directly. Otherwise the sign-in's answer decides, and
  // a failed one ends here with no message.
  if (services.IsAuthenticated()) return MultiplayerController::Instance().cloud.ShowSaveUI();
  services.SocialSignIn({*this, [](bool signedIn) {
                           if (signedIn) MultiplayerController::Instance().cloud.ShowSaveUI();
                         }});
}

void SettingsServices::OnPrivacyBtnPressed() {
  AudioManager::AudioTouch();
  PrivacyFlow::ShowPrivacyOptions();
}

void SettingsServices::OnStorageBtnPressed() {
  AudioManager::AudioTouch();
  Platform& platform = Platform::Get();
  platform.analytics.FetchPersonalDataPage(
      platform.settings.personalDataPage, platform.queue,
      Guarded(*this, [this](const std::optional<std::string>& address, const std::string& error) {
        // Both a missing address and an OpenUrl that returns false fall through to the panel. The
        // log line tells them apart, since `error` is used only when there is no address.
        if (address && Platform::Get().device.OpenUrl(*address)) return;
        log::Warning("No personal-data page: {}", address ? "it could not be opened" : error);
        NoConnectionPanel->SetActive(true);
        PrivacySettingsErrorBackPanel->Show(0.4f, 0.3f);
        tween::MoveY(*NoConnectionPanel, kNoConnectionShownY, 0.35f).With(Ease::OutCubic);
      }));
}

void SettingsServices::DismissNoConnectionPanel() {
  // The Ok button and the dimmer both lead here, so a tap that comes when the panel is already
  // inactive does nothing, not even a sound.
  if (!NoConnectionPanel->IsActive()) return;
  AudioManager::AudioTouch();
  PrivacySettingsErrorBackPanel->Hide(0.3f);
  // The panel is switched off only once the slide is over, or it would vanish instead of moving
  // out.
  tween::MoveY(*NoConnectionPanel, kNoConnectionHiddenY, 0.35f).With(Ease::OutCubic).Then(*this, [this] {
    NoConnectionPanel->SetActive(false);
  });
}

}  // namespace tavomi
