/*
 * Lays out a row of switches from a table. AddSwitch builds one cell, reads its preference for the
 * starting state and hooks up the change handler, which saves, recolours, applies the effect and
 * then plays a sound.
 */
#include "match/pause/OptionSwitches.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "engine/input/Vibration.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kOn{"pause/on"}, kOff{"pause/off"};

void Report(Event event, bool on) { AnalyticsManager::LogEvent(event, {{EventProperty::Toggled, on}}); }

void SwitchSound(bool on) {
  AudioManager::MuteSfx(!on);
  Report(Event::Toggle_SFX, on);
}

void SwitchMusic(bool on) {
  AudioManager::MuteMusic(!on);
  Report(Event::Toggle_Music, on);
}

void SwitchVibration(bool on) {
  // Turning it on gives a buzz at once, turning it off does not.
  if (on) Vibrate();
  Report(Event::Toggle_Vibration, on);
}

struct Option {
  const char* name;
  std::string_view caption;
  Sprite icon;
  const char* preference;
  // May be null, as in the input row, which has no effect to run beyond saving its preference.
  void (*apply)(bool on);
};

constexpr Option kOptions[] = {
    {"sfxText", TextKey("PauseSound"), icons::kSound, pref::kSfxMode, SwitchSound},
    {"musicText", TextKey("PauseMusic"), icons::kMusic, pref::kMusicMode, SwitchMusic},
    {"VibrateText", TextKey("PauseVibration"), icons::kVibration, pref::kVibrate, SwitchVibration},
    {"wordInputText", TextKey("PauseInput"), Sprite{"pause/input"}, pref::kInputMode, nullptr}};

void AddSwitch(Object& cell, const Option& option) {
  Image& icon = AddIcon(cell, {0, 78}, 60, option.icon);
  Label& caption = AddLabel(cell, {0, 18}, {cell.size.x, 50}, GetText(option.caption), type::kCaption);
  const auto show = [&icon, &caption](bool on) {
    Skin(icon, on ? palette::kText : palette::kQuietText);
    Skin(caption, on ? palette::kText : palette::kQuietText);
  };

  // A preference that was never saved counts as on.
  const bool wasOn = Prefs::GetInt(option.preference, 1) == 1;
  show(wasOn);
  AddToggle(cell, option.name, {0, -66}, wasOn).OnChange([&option, show](bool on) {
    Prefs::SetInt(option.preference, on ? 1 : 0);
    show(on);
    if (option.apply) option.apply(on);
    // Played last, so that a sound switch turned on has already lifted the mute.
    AudioManager::PlaySingle(on ? kOn : kOff);
  });
}

}  // namespace

void AddOptionSwitches(Object& panel, Vec2 position, float width) {
  const Vec2 cell(width / std::size(kOptions), 230);
  // A width of 880 gives cells of 220. The first centre then lies 330 left of the given position,
  // and the four sit at -330, -110, 110 and 330 from it.
  position.x -= (width - cell.x) / 2;
  for (const Option& option : kOptions) {
    AddSwitch(panel.AddChild("Option", position, cell), option);
    position.x += cell.x;
  }
}

}  // namespace tavomi
