#include "menus/settings/settingsAnimationHandler.h"

#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/input/Vibration.h"
#include "engine/ui/Touchable.h"
#include "menus/services/TitlescreenServicesLogin.h"
#include "menus/settings/ResetPopup.h"
#include "menus/settings/ThemeTiles.h"
#include "online/MultiplayerController.h"
#include "online/services/GameServicesLink.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "store/privacy/PrivacyFlow.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

constexpr Clip kCollapseAudio{"settings/collapse"};
constexpr Color kBlueBtnColor = Color::Hex(0x5f83b8);

constexpr float kSpeed = 0.19f;
constexpr float kSwitchSeconds = 0.25f;
constexpr float kFlySeconds = 0.3f;
constexpr float kOffLeft = -1120;
constexpr float kTilesIn = -1100, kTilesOut = 1300;
constexpr float kExitSeconds = 0.9f;
constexpr float kPopOutSeconds = 0.2f;
/// Below the title and its banner.
constexpr float kColumnTop = kPageHeaderHeight + 90;
constexpr float kNoConnectionShownY = -370, kNoConnectionHiddenY = -1600;

constexpr float kWidth = ColumnLayout::kWidth;
constexpr float kRowHeight = ColumnLayout::kRowHeight;
constexpr float kCaptionSize = 52, kPressedCaptionSize = 50;

std::size_t IndexOf(Section section) { return static_cast<std::size_t>(section); }

/// A line of the audio section or the vibration row: an icon, a caption and a switch on the right.
Toggle& AddSwitchLine(Object& line, const char* name, std::string_view caption, Sprite icon, bool on) {
  AddIcon(line, {-kWidth / 2 + 70, 0}, 56, icon);
  AddLabel(line, {-30, 0}, {kWidth - 360, 80}, GetText(caption), type::kValue.Sized(44).Left());
  return AddToggle(line, name, {kWidth / 2 - 110, 0}, on);
}

/// The sound-effects and music switches. A stored value other than 0 or 1 is left as it is.
void AddSoundSwitch(Object& panel, float y, const char* name, std::string_view caption, Sprite icon,
                    const char* preference, void (*mute)(bool)) {
  const int stored = Prefs::GetInt(preference, 1);
  Toggle& toggle =
      AddSwitchLine(panel.AddChild("Line", {0, y}, {kWidth, 100}), name, caption, icon, stored != 0);
  toggle.OnChange([&toggle, preference, mute](bool) {
    AudioManager::AudioTouch();
    const int value = Prefs::GetInt(preference, 1);
    if (value != 0 && value != 1) return toggle.Set(!toggle.IsOn());
    Prefs::SetInt(preference, 1 - value);
    toggle.Set(value == 0);
    mute(value == 1);
  });
}

/// On turns the buzzer on with one buzz; any other value than on counts as off.
void AddVibrationSwitch(Object& row) {
  Toggle& toggle = AddSwitchLine(row, "Vibrate", TextKey("PauseVibration"), icons::kVibration,
                                 Prefs::GetInt(pref::kVibrate, 1) == 1);
  toggle.OnChange([&toggle](bool) {
    AudioManager::AudioTouch();
    const bool on = Prefs::GetInt(pref::kVibrate, 1) != 1;
    Prefs::SetInt(pref::kVibrate, on ? 1 : 0);
    toggle.Set(on);
    if (on) Vibrate();
  });
}

/// The caption shrinks a little while the button is held.
void ShrinkWhileHeld(Button& button) {
  button.SetTextSize(kCaptionSize);
  Touchable& touchable = TouchableOf(button.GetObject());
  touchable.Down.Connect(button, [&button](const Pointer&) { button.SetTextSize(kPressedCaptionSize); });
  touchable.Up.Connect(button, [&button](const Pointer&) { button.SetTextSize(kCaptionSize); });
  touchable.Exit.Connect(button, [&button](const Pointer&) { button.SetTextSize(kCaptionSize); });
}

}  // namespace

settingsAnimationHandler& settingsAnimationHandler::Create() {
  settingsAnimationHandler& handler = CreateScreen().Add<settingsAnimationHandler>();
  AddMenuPage(handler.GetObject(), GetText("MenuBtnSettings"), palette::kViolet, handler,
              [&handler](bool) { return handler.Return(); });
  return handler;
}

settingsAnimationHandler::settingsAnimationHandler()
    : canvas_(GetObject()), services_(GameServicesLink::Instance().GameServicesSupported) {
  Object& column = canvas_.AddChild("Column", {0, -kColumnTop}).Anchor({0.5f, 1});
  BuildColumn(column);
  BuildNoConnectionPanel(canvas_);
  popup_ = &SettingsPopupBlocker::Create(canvas_);

  if (!PrivacyFlow::PrivacyRequired()) {
    PrivacyConsentBtn->SetActive(false);
    externalStorageBtn->position.x = 0;
  }
  for (const Row* row :
       {&themeButton, &tilesButton, &audioButton, &vibrationBtn, &accountsBtn, &privacyBtn, &ResetBtn})
    row->object->position.x = kOffLeft;
}

void settingsAnimationHandler::BuildColumn(Object& column) {
  const ColumnLayout closed = LayoutWith(Section::None, services_);

  // The panels first, so that the buttons are drawn over them.
  Object& themes = AddPanelHolder(column, "themeHolder", Section::Theme);
  themes.AddChild("Themes").Add<themeSpriteSelector>();

  Object& tiles = AddPanelHolder(column, "tilesHolder", Section::Tiles);
  tiles.position = {kTilesIn, *LayoutWith(Section::Tiles, services_).panel};
  tiles.alpha = 1;
  carousel_ = &tiles.AddChild("Pages", {0, -10}, {640, 400}).Add<tilesSettingHandler>();

  Object& audio = AddPanelHolder(column, "audioHolder", Section::Audio);
  AddSoundSwitch(audio, 60, "sfxText", TextKey("PauseSound"), icons::kSound, pref::kSfxMode,
                 AudioManager::MuteSfx);
  AddSoundSwitch(audio, -60, "musicText", TextKey("PauseMusic"), icons::kMusic, pref::kMusicMode,
                 AudioManager::MuteMusic);

  Object& accounts = AddPanelHolder(column, "AccountsHolder", Section::Accounts);
  AddLabel(accounts, {0, services_ ? 140.f : 0.f}, {kWidth - 80, 110}, GetText("SettingsAccountsDesc"),
           type::kQuiet.Sized(36));
  // Without game services the section keeps only its description.
  if (services_) {
    AddServicesLoginButton(accounts, {0, 15}, kWidth - 80);
    AddButton(accounts, "SavedGamesBtn", {0, -130}, {kWidth - 80, 100}, GetText("SettingsSavedGames"))
        .OnClick([this] { OnSavedGamesPressed(); });
  }

  Object& privacy = AddPanelHolder(column, "PrivacyHolder", Section::Privacy);
  Button& consent = AddButton(privacy, "PrivacyConsentBtn", {-205, 0}, {390, 130},
                              GetText("SettingsPrivacyOptions"), kBlueBtnColor);
  consent.OnClick([this] { OnPrivacyBtnPressed(); });
  Button& storage = AddButton(privacy, "externalStorageBtn", {205, 0}, {390, 130}, GetText("SettingsMyData"));
  storage.OnClick([this] { OnStorageBtnPressed(); });
  PrivacyConsentBtn = &consent.GetObject();
  externalStorageBtn = &storage.GetObject();

  themeButton = {&AddSectionButton(column, "themeButton", Section::Theme, 0), 0};
  tilesButton = {&AddSectionButton(column, "tilesButton", Section::Tiles, closed.tiles), 0};
  audioButton = {&AddSectionButton(column, "audioButton", Section::Audio, closed.audio), 0.1f};

  Object& vibration = AddSlab(column, {0, closed.vibration}, {kWidth, kRowHeight}).GetObject();
  vibration.name = "vibrationBtn";
  AddVibrationSwitch(vibration);
  vibrationBtn = {&vibration, 0.2f, 2};

  Button& accountsToggle = AddButton(vibration, "accountsBtn", {0, closed.accounts}, {kWidth, kRowHeight},
                                     GetText("SettingsAccounts"));
  accountsToggle.SetIcon(icons::kPerson).OnClick([this] { handleSettingsAnimation(Section::Accounts); });
  ShrinkWhileHeld(accountsToggle);
  accountsBtn = {&accountsToggle.GetObject(), 0.3f};
  Button& privacyToggle = AddButton(vibration, "privacyBtn", {0, closed.privacy}, {kWidth, kRowHeight},
                                    GetText("SettingsPrivacy"));
  privacyToggle.SetIcon("settings/privacy").OnClick([this] { handleSettingsAnimation(Section::Privacy); });
  ShrinkWhileHeld(privacyToggle);
  privacyBtn = {&privacyToggle.GetObject(), 0.4f};

  Button& reset = AddButton(column, "ResetBtn", {0, closed.reset}, {kWidth, kRowHeight},
                            GetText("SettingsReset"), palette::kRed);
  // It clicks as it is pressed, and asks when it is let go.
  TouchableOf(reset.GetObject()).Down.Connect(reset, [](const Pointer&) { AudioManager::AudioTouch(); });
  reset.SetIcon("settings/reset").OnClick([this] { popup_->Open(); });
  ShrinkWhileHeld(reset);
  ResetBtn = {&reset.GetObject(), 0.5f};
}

Object& settingsAnimationHandler::AddSectionButton(Object& column, const char* name, Section section,
                                                   float y) {
  static constexpr struct {
    std::string_view caption;
    Sprite icon;
  } kLooks[] = {{},
                {TextKey("SettingsTheme"), "settings/theme"},
                {TextKey("SettingsTiles"), "settings/tiles"},
                {TextKey("SettingsAudio"), icons::kSound}};
  const auto& look = kLooks[IndexOf(section)];
  Button& button = AddButton(column, name, {0, y}, {kWidth, kRowHeight}, GetText(look.caption));
  button.SetIcon(look.icon).OnClick([this, section] {
    AudioManager::AudioTouch();
    handleSettingsAnimation(section);
  });
  ShrinkWhileHeld(button);
  return button.GetObject();
}

Object& settingsAnimationHandler::AddPanelHolder(Object& column, const char* name, Section section) {
  const ColumnLayout closed = LayoutWith(Section::None, services_);
  const float closedY = section == Section::Theme      ? 0
                        : section == Section::Tiles    ? closed.tiles
                        : section == Section::Audio    ? closed.audio
                        : section == Section::Accounts ? closed.vibration + closed.accounts
                                                       : closed.vibration + closed.privacy;
  Object& holder = AddPanel(column, name, {0, closedY}, {kWidth, PanelHeight(section, services_)});
  holder.alpha = 0;
  holder.touchable = false;
  panels_[IndexOf(section)] = {&holder, closedY};
  return holder;
}

void settingsAnimationHandler::BuildNoConnectionPanel(Object& canvas) {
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

void settingsAnimationHandler::OnFirstFrame() {
  for (const Row* row :
       {&themeButton, &tilesButton, &audioButton, &vibrationBtn, &accountsBtn, &privacyBtn, &ResetBtn})
    FlyIn(*row);
}

void settingsAnimationHandler::FlyIn(const Row& row) {
  tween::MoveX(*row.object, row.restX, kFlySeconds).With(Ease::OutBack).Delay(row.delay);
}

void settingsAnimationHandler::FlyOut(const Row& row) {
  tween::MoveX(*row.object, kOffLeft, kFlySeconds).With(Ease::InBack).Delay(row.delay);
}

// The accordion.

void settingsAnimationHandler::handleSettingsAnimation(Section button) {
  AudioManager::PlayEffect2(kCollapseAudio);
  // A switch still waiting to open would undo what this press asks for.
  switching_.Stop();
  sameBtnPressed = false;
  btnPressed = button;
  if (open_ == Section::None) return Open(button);
  sameBtnPressed = open_ == button;
  Close(open_);
  if (!sameBtnPressed) switching_ = Run(OpenAfterSwitch());
}

Routine settingsAnimationHandler::OpenAfterSwitch() {
  co_await Seconds(kSwitchSeconds);
  Open(btnPressed);
}

void settingsAnimationHandler::Open(Section section) {
  if (open_ != Section::None || section == Section::None) return;
  open_ = section;
  const ColumnLayout layout = LayoutWith(section, services_);
  MoveRows(layout);
  Object& holder = *panels_[IndexOf(section)].holder;
  holder.touchable = true;
  if (section == Section::Tiles) {
    holder.position.x = kTilesIn;
    carousel_->PrepareToEnter();
    tween::MoveX(holder, 0, kSpeed).With(Ease::OutQuad);
  } else {
    tween::MoveY(holder, *layout.panel, kSpeed).With(Ease::OutQuad);
    tween::Fade(holder, 1, kSpeed);
  }
}

void settingsAnimationHandler::Close(Section section) {
  if (open_ != section || section == Section::None) return;
  open_ = Section::None;
  MoveRows(LayoutWith(Section::None, services_));
  const Panel& panel = panels_[IndexOf(section)];
  panel.holder->touchable = false;
  if (section == Section::Tiles) {
    carousel_->PrepareToExit();
    tween::MoveX(*panel.holder, kTilesOut, kSpeed).With(Ease::OutQuad);
  } else {
    tween::MoveY(*panel.holder, panel.closedY, kSpeed).With(Ease::OutQuad);
    tween::Fade(*panel.holder, 0, kSpeed);
  }
}

void settingsAnimationHandler::MoveRows(const ColumnLayout& layout) {
  const auto move = [](const Row& row, float y) { tween::MoveY(*row.object, y, kSpeed).With(Ease::OutQuad); };
  move(tilesButton, layout.tiles);
  move(audioButton, layout.audio);
  move(vibrationBtn, layout.vibration);
  move(accountsBtn, layout.accounts);
  move(privacyBtn, layout.privacy);
  move(ResetBtn, layout.reset);
}

// Leaving.

PageExit settingsAnimationHandler::Return() {
  if (popup_->IsOut()) {
    SettingsPopOut();
    return PageExit::Staying(kPopOutSeconds);
  }
  AnimOut();
  return PageExit::Leaving(kExitSeconds);
}

void settingsAnimationHandler::AnimOut() {
  switching_.Stop();
  Close(open_);
  for (const Row* row :
       {&themeButton, &tilesButton, &audioButton, &vibrationBtn, &ResetBtn, &privacyBtn, &accountsBtn})
    FlyOut(*row);
  if (popup_->IsOut()) popup_->AndroidBack();
}

void settingsAnimationHandler::SettingsPopOut() { popup_->AndroidBack(); }

// Privacy.

void settingsAnimationHandler::OnSavedGamesPressed() {
  AudioManager::AudioTouch();
  GameServicesLink& services = GameServicesLink::Instance();
  if (services.IsAuthenticated()) return MultiplayerController::Instance().cloud.ShowSaveUI();
  services.SocialSignIn({*this, [](bool signedIn) {
                           if (signedIn) MultiplayerController::Instance().cloud.ShowSaveUI();
                         }});
}

void settingsAnimationHandler::OnPrivacyBtnPressed() {
  AudioManager::AudioTouch();
  PrivacyFlow::ShowPrivacyOptions();
}

void settingsAnimationHandler::OnStorageBtnPressed() {
  AudioManager::AudioTouch();
  Platform& platform = Platform::Get();
  platform.analytics.FetchPersonalDataPage(
      platform.settings.personalDataPage, platform.queue,
      Guarded(*this, [this](const std::optional<std::string>& address, const std::string& error) {
        if (address && Platform::Get().device.OpenUrl(*address)) return;
        log::Warning("No personal-data page: {}", address ? "it could not be opened" : error);
        NoConnectionPanel->SetActive(true);
        PrivacySettingsErrorBackPanel->Show(0.4f, 0.3f);
        tween::MoveY(*NoConnectionPanel, kNoConnectionShownY, 0.35f).With(Ease::OutCubic);
      }));
}

void settingsAnimationHandler::DismissNoConnectionPanel() {
  if (!NoConnectionPanel->IsActive()) return;
  AudioManager::AudioTouch();
  PrivacySettingsErrorBackPanel->Hide(0.3f);
  tween::MoveY(*NoConnectionPanel, kNoConnectionHiddenY, 0.35f).With(Ease::OutCubic).Then(*this, [this] {
    NoConnectionPanel->SetActive(false);
  });
}

}  // namespace tavomi
