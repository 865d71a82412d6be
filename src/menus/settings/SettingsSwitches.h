#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"

namespace tavomi {

class Object;

/// The sound-effects and music switches of the audio section. A stored value other than 0 or 1 is left as
/// it is, and so is the switch.
void AddSoundSwitch(Object& panel, float y, const char* name, std::string_view caption, Sprite icon,
                    const char* preference, void (*mute)(bool));
/// The vibration row's switch. Turning it on buzzes once; any other value than on counts as off.
void AddVibrationSwitch(Object& row);

}  // namespace tavomi
