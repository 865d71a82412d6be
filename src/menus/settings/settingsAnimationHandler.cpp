/*
 * Builds the settings screen and runs its rows in and out. The constructor creates the column,
 * then the no-connection panel and the reset popup over it, and parks the rows to the left;
 * OnFirstFrame flies them in. Section buttons pass their section to the accordion, which is given
 * the rows at the end of BuildColumn. Return is the way out: it closes the reset popup if that is
 * out, and otherwise closes the sections and flies the rows away.
 */
#include "menus/settings/settingsAnimationHandler.h"

#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "engine/ui/Touchable.h"
#include "menus/settings/ResetPopup.h"
#include "menus/settings/SettingsSwitches.h"
#include "menus/settings/ThemeTiles.h"
#include "online/services/GameServicesLink.h"
#include "widgets/Widgets.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

constexpr float kFlySeconds = 0.3f;
constexpr float kOffLeft = -1120;
// Long enough for the last row, which waits 0.5 seconds and then flies for 0.3, to be gone after
// 0.8.
constexpr float kExitSeconds = 0.9f;
constexpr float kPopOutSeconds = 0.2f;
/// Below the title and its banner.
constexpr float kColumnTop = kPageHeaderHeight + 90;

constexpr float kWidth = ColumnLayout::kWidth;
constexpr float kRowHeight = ColumnLayout::kRowHeight;
constexpr float kCaptionSize = 52, kPressedCaptionSize = 50;

/// The caption shrinks a little while the button is held.
void ShrinkWhileHeld(Button& button) {
  button.SetTextSize(kCaptionSize);
  Touchable& touchable = TouchableOf(button.GetObject());
  touchable.Down.Connect(button, [&button](const Pointer&) { button.SetTextSize(kPressedCaptionSize); });
  touchable.Up.Connect(button, [&button](const Pointer&) { button.SetTextSize(kCaptionSize); });
  // A finger that slides off the button restores the caption as well, so that it does not stay
  // small.
  touchable.Exit.Connect(button, [&button](const Pointer&) { button.SetTextSize(kCaptionSize); });
}

}  // namespace

settingsAnimationHandler& settingsAnimationHandler::Create() {
  settingsAnimationHandler& handler = CreateScreen().Add<settingsAnimationHandler>();
  AddMenuPage(handler.GetObject(), GetText("MenuBtnSettings"), palette::kViolet, handler,
              [&handler](bool) { return handler.Return(); });
  return handler;
}

// The accordion and the services are both built from servicesRow_, so it has to stay declared
// before them in the class.
settingsAnimationHandler::settingsAnimationHandler()
    : servicesRow_(GameServicesLink::Instance().GameServicesSupported),
      accordion_(servicesRow_),
      services_(servicesRow_) {
  Object& canvas = GetObject();
  // The column is anchored at the top centre, and its zero is the height of the theme button, from
  // which LayoutWith measures the other rows.
  BuildColumn(canvas.AddChild("Column", {0, -kColumnTop}).Anchor({0.5f, 1}));
  services_.AddNoConnectionPanel(canvas);
  popup_ = &SettingsPopupBlocker::Create(canvas);

  // The rows are moved aside only after they are built, so OnFirstFrame has somewhere to fly them
  // in from.
  for (const Row* row : InFlyInOrder()) row->object->position.x = kOffLeft;
}

void settingsAnimationHandler::BuildColumn(Object& column) {
  // All sections start closed, so the rows are built at these heights.
  const ColumnLayout closed = LayoutWith(Section::None, servicesRow_);

  // The panels first, so that the buttons are drawn over them.
  Object& themes = accordion_.AddPanelHolder(column, "themeHolder", Section::Theme);
  themes.AddChild("Themes").Add<themeSpriteSelector>();

  Object& tiles = accordion_.AddPanelHolder(column, "tilesHolder", Section::Tiles);
  accordion_.SetCarousel(tiles.AddChild("Pages", {0, -10}, {640, 400}).Add<tilesSettingHandler>());

  Object& audio = accordion_.AddPanelHolder(column, "audioHolder", Section::Audio);
  AddSoundSwitch(audio, 60, "sfxText", TextKey("PauseSound"), icons::kSound, pref::kSfxMode,
                 AudioManager::MuteSfx);
  AddSoundSwitch(audio, -60, "musicText", TextKey("PauseMusic"), icons::kMusic, pref::kMusicMode,
                 AudioManager::MuteMusic);

  services_.FillAccounts(accordion_.AddPanelHolder(column, "AccountsHolder", Section::Accounts));
  services_.FillPrivacy(accordion_.AddPanelHolder(column, "PrivacyHolder", Section::Privacy));

  // A row holds its object, its delay and the x at which it rests. The delays grow down the
  // column, from 0 for the first two rows to 0.5 for the reset button, so the rows arrive one
  // after another.
  themeButton = {&AddSectionButton(column, "themeButton", Section::Theme, 0), 0};
  tilesButton = {&AddSectionButton(column, "tilesButton", Section::Tiles, closed.tiles), 0};
  audioButton = {&AddSectionButton(column, "audioButton", Section::Audio, closed.audio), 0.1f};

  Object& vibration = AddSlab(column, {0, closed.vibration}, {kWidth, kRowHeight}).GetObject();
  vibration.name = "vibrationBtn";
  AddVibrationSwitch(vibration);
  // This row comes to rest at x = 2, unlike the others, which rest at 0.
  vibrationBtn = {&vibration, 0.2f, 2};

  // The accounts and privacy buttons are children of the vibration row, so their heights are
  // measured from it and they move with it. The flight adds up too: parked at -1120 inside a row
  // that is itself at -1120, they start at -2240 in the column.
  Button& accountsToggle = AddButton(vibration, "accountsBtn", {0, closed.accounts}, {kWidth, kRowHeight},
                                     GetText("SettingsAccounts"));
  accountsToggle.SetIcon(icons::kPerson).OnClick([this] {
    accordion_.handleSettingsAnimation(Section::Accounts);
  });
  ShrinkWhileHeld(accountsToggle);
  accountsBtn = {&accountsToggle.GetObject(), 0.3f};
  Button& privacyToggle = AddButton(vibration, "privacyBtn", {0, closed.privacy}, {kWidth, kRowHeight},
                                    GetText("SettingsPrivacy"));
  privacyToggle.SetIcon("settings/privacy").OnClick([this] {
    accordion_.handleSettingsAnimation(Section::Privacy);
  });
  ShrinkWhileHeld(privacyToggle);
  privacyBtn = {&privacyToggle.GetObject(), 0.4f};

  Button& reset = AddButton(column, "ResetBtn", {0, closed.reset}, {kWidth, kRowHeight},
                            GetText("SettingsReset"), palette::kRed);
  // It clicks as it is pressed, and asks when it is let go.
  TouchableOf(reset.GetObject()).Down.Connect(reset, [](const Pointer&) { AudioManager::AudioTouch(); });
  // popup_ is still null while the column is built, as the constructor creates the popup
  // afterwards. The handler reads the member only when the button is pressed.
  reset.SetIcon("settings/reset").OnClick([this] { popup_->Open(); });
  ShrinkWhileHeld(reset);
  ResetBtn = {&reset.GetObject(), 0.5f};

  // The accordion gets the rows only now that every one of them exists.
  accordion_.SetRows({.tiles = tilesButton.object,
                      .audio = audioButton.object,
                      .vibration = vibrationBtn.object,
                      .accounts = accountsBtn.object,
                      .privacy = privacyBtn.object,
                      .reset = ResetBtn.object});
}

Object& settingsAnimationHandler::AddSectionButton(Object& column, const char* name, Section section,
                                                   float y) {
  // Indexed by the section's number, with an empty entry for None. It ends at Audio, so only
  // Theme, Tiles and Audio may be passed; accounts and privacy have buttons of their own in
  // BuildColumn.
  static constexpr struct {
    std::string_view caption;
    Sprite icon;
  } kLooks[] = {{},
                {TextKey("SettingsTheme"), "settings/theme"},
                {TextKey("SettingsTiles"), "settings/tiles"},
                {TextKey("SettingsAudio"), icons::kSound}};
  const auto& look = kLooks[static_cast<std::size_t>(section)];
  Button& button = AddButton(column, name, {0, y}, {kWidth, kRowHeight}, GetText(look.caption));
  button.SetIcon(look.icon).OnClick([this, section] {
    AudioManager::AudioTouch();
    accordion_.handleSettingsAnimation(section);
  });
  ShrinkWhileHeld(button);
  return button.GetObject();
}

void settingsAnimationHandler::OnFirstFrame() {
  for (const Row* row : InFlyInOrder()) FlyIn(*row);
}

// OutBack carries the row a little past its resting place before it settles, and InBack in FlyOut
// draws it back a little before it leaves.
void settingsAnimationHandler::FlyIn(const Row& row) {
  tween::MoveX(*row.object, row.restX, kFlySeconds).With(Ease::OutBack).Delay(row.delay);
}

void settingsAnimationHandler::FlyOut(const Row& row) {
  tween::MoveX(*row.object, kOffLeft, kFlySeconds).With(Ease::InBack).Delay(row.delay);
}

// Leaving.

PageExit settingsAnimationHandler::Return() {
  // With the popup out, the first press only closes it and the screen stays; the next one leaves.
  if (popup_->IsOut()) {
    SettingsPopOut();
    return PageExit::Staying(kPopOutSeconds);
  }
  AnimOut();
  return PageExit::Leaving(kExitSeconds);
}

void settingsAnimationHandler::AnimOut() {
  accordion_.CloseAll();
  // The order of this list does not set the timing. Each row keeps the delay it had on the way in,
  // so the theme and tiles buttons go first and the reset button last.
  for (const Row* row :
       {&themeButton, &tilesButton, &audioButton, &vibrationBtn, &ResetBtn, &privacyBtn, &accountsBtn})
    FlyOut(*row);
  // Return comes here only when the popup is in, but AnimOut can be called directly, and then the
  // popup has to close as well.
  if (popup_->IsOut()) popup_->AndroidBack();
}

void settingsAnimationHandler::SettingsPopOut() { popup_->AndroidBack(); }

}  // namespace tavomi
