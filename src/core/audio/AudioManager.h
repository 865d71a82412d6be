#pragma once

#include "engine/audio/Clip.h"
#include "engine/base/Signal.h"

namespace tavomi {

class AudioSource;
class Object;

/// The sound player of the process: the music, four effect channels and a filter that muffles the menus.
/// A clip always starts from its beginning and cuts what its channel was playing.
namespace AudioManager {

/// Starts the music, unless it is playing. The effects work without this.
void Start();

/// The click of a button.
void AudioTouch(bool OnlyIfNoOtherAFX = false);
/// A panel opening and closing. These take a free channel and cut nothing.
void PopupIn();
void PopupOut();
void SpyYawn();

/// On the general channel.
void PlaySingle(Clip clip);
/// On the channel of match and panel sounds.
void PlayEffect2(Clip clip, bool overrideAudio = true);
/// On the channel of the interface.
void PlayEffect3(Clip clip);
/// On the channel of landing tiles.
void Collide(Clip clip);
/// The general channel, and that of landing tiles.
AudioSource& Effect();
AudioSource& Collision();

/// These play on the next frame.
void PopupOutThreadSafe();
void PlayEffect2ThreadSafe(Clip clip);

/// Muting leaves the preferences "musicMode" and "sfxMode", which decide at start-up, to the caller.
void MuteMusic(bool mute);
void MuteSfx(bool mute);
/// Tells those who own sources of their own about each `MuteSfx`.
Signal<bool>& SfxMuted();
/// Gives the object a source of its own that follows the sound switch.
AudioSource& AddEffectSource(Object& object, Clip clip = {});

/// Opens the filter for a match.
void LowPassOff();
/// Muffles everything, as in the menus.
void LowPassOn();
/// The dip at the end of a match, with `clip` at its bottom.
void GetLowPass(Clip clip);

}  // namespace AudioManager
}  // namespace tavomi
