/*
 * Builds the switches for sound effects, music and vibration, whose state lives in the
 * preferences. Each change reads the stored value again, writes the new one and then sets the
 * toggle from it, so the preference decides and not the position the toggle reports.
 */
#include "menus/settings/SettingsSwitches.h"

#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "engine/input/Vibration.h"
#include "menus/settings/SettingsLayout.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kWidth = ColumnLayout::kWidth;

/// A line of the audio section or the vibration row: an icon, a caption and a switch on the right.
Toggle& AddSwitchLine(Object& line, const char* name, std::string_view caption, Sprite icon, bool on) {
  AddIcon(line, {-kWidth / 2 + 70, 0}, 56, icon);
  AddLabel(line, {-30, 0}, {kWidth - 360, 80}, GetText(caption), type::kValue.Sized(44).Left());
  return AddToggle(line, name, {kWidth / 2 - 110, 0}, on);
}

}  // namespace

void AddSoundSwitch(Object& panel, float y, const char* name, std::string_view caption, Sprite icon,
                    const char* preference, void (*mute)(bool)) {
  // A preference that was never stored counts as on.
  const int stored = Prefs::GetInt(preference, 1);
  Toggle& toggle =
      AddSwitchLine(panel.AddChild("Line", {0, y}, {kWidth, 100}), name, caption, icon, stored != 0);
  toggle.OnChange([&toggle, preference, mute](bool) {
    AudioManager::AudioTouch();
    const int value = Prefs::GetInt(preference, 1);
    // The toggle has already flipped when this runs, so flipping it once more leaves it as it was.
    if (value != 0 && value != 1) return toggle.Set(!toggle.IsOn());
    Prefs::SetInt(preference, 1 - value);
    toggle.Set(value == 0);
    // `mute` takes the reverse of the switch: a stored 1 becomes 0, the toggle goes off and
    // mute(true) is called.
    mute(value == 1);
  });
}

void AddVibrationSwitch(Object& row) {
  Toggle& toggle = AddSwitchLine(row, "Vibrate", TextKey("PauseVibration"), icons::kVibration,
                                 Prefs::GetInt(pref::kVibrate, 1) == 1);
  toggle.OnChange([&toggle](bool) {
    AudioManager::AudioTouch();
    // A stored 1 turns to 0, and anything else, such as 0 or 5, turns to 1.
    const bool on = Prefs::GetInt(pref::kVibrate, 1) != 1;
    Prefs::SetInt(pref::kVibrate, on ? 1 : 0);
    toggle.Set(on);
    if (on) Vibrate();
  });
}

}  // namespace tavomi
