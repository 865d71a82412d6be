/*
 * Plays the game's music and effects on five sources that live on one object kept across scenes.
 * The first use of any function builds that object and applies the stored mute settings. Effects
 * are spread over several sources so that callers can avoid interrupting each other, and one
 * low-pass filter, shared by everything, muffles the sound or opens it up again.
 */
#include "core/audio/AudioManager.h"

#include "core/PrefKeys.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Global.h"
#include "engine/scene/Object.h"
#include "platform/Prefs.h"

namespace tavomi::AudioManager {
namespace {

constexpr Clip kMusic = "music";
constexpr Clip kTouch = "ui/click";
constexpr Clip kPopIn = "ui/pop-in";
constexpr Clip kPopOut = "ui/pop-out";
constexpr Clip kSpyYawn = "traps/spy-yawn";

constexpr float kOpenHertz = 22000;
constexpr float kMuffledHertz = 1200;
constexpr float kDipHertz = 500;
constexpr float kAfterDipHertz = 1500;
constexpr float kDipSecondsBeforeClip = 0.3f;
constexpr float kDipSecondsAfterClip = 1;

/// The sources, on an object that outlasts every scene.
struct Channels : Actor {
  // Prefs are read only here; later changes must come through MuteMusic and MuteSfx, which do not
  // store them. The sound starts muffled until LowPassOff is called.
  Channels() {
    object.KeepAcrossScenes();
    Beat.SetLoop(true).SetMute(Prefs::GetInt(pref::kMusicMode, 1) == 0);
    MuteEffects(Prefs::GetInt(pref::kSfxMode, 1) == 0);
    Audio::Get().SetLowPass(kMuffledHertz);
  }

  void MuteEffects(bool mute) {
    for (AudioSource* source : {&Effect, &Effect2, &Effect3, &Collision}) source->SetMute(mute);
  }

  // Must stay declared before the sources, whose initializers add themselves to it.
  Object& object = Object::Create("AudioManager");
  AudioSource& Beat = object.Add<AudioSource>(kMusic);
  AudioSource& Effect = object.Add<AudioSource>();
  AudioSource& Effect2 = object.Add<AudioSource>();
  AudioSource& Effect3 = object.Add<AudioSource>();
  AudioSource& Collision = object.Add<AudioSource>();
  Signal<bool> sfxMuted;
  RoutineRun dip;
};

Channels& Get() { return Global<Channels>(); }

// Tries Effect3, then Effect2. If both are busy the clip is dropped, so a popup sound never cuts
// off another effect.
void PlayOnFreeChannel(Clip clip) {
  if (!Get().Effect3.IsPlaying()) return PlayEffect3(clip);
  PlayEffect2(clip, false);
}

Routine OnNextFrame(void (*play)(Clip), Clip clip) {
  co_await NextFrame();
  play(clip);
}

/// Ends a running dip too, which would otherwise muffle a match that was restarted quickly.
void SetFilter(float hertz) {
  Get().dip.Stop();
  Audio::Get().SetLowPass(hertz);
}

// Sets the filter directly at the end, because SetFilter would stop this very routine. The whole
// dip takes 1.3 seconds and leaves the filter at 1500 Hz, until another call changes it.
Routine Dip(Clip clip) {
  co_await Seconds(kDipSecondsBeforeClip);
  PlayEffect2(clip);
  co_await Seconds(kDipSecondsAfterClip);
  Audio::Get().SetLowPass(kAfterDipHertz);
}

}  // namespace

void Start() {
  // Repeated calls leave music that is already playing alone.
  if (!Get().Beat.IsPlaying()) Get().Beat.Play();
}

void AudioTouch(bool OnlyIfNoOtherAFX) {
  // Effect2 and Collision are not considered, so a sound there does not suppress the click.
  if (OnlyIfNoOtherAFX && (Get().Effect.IsPlaying() || Get().Effect3.IsPlaying())) return;
  PlayEffect3(kTouch);
}

void PopupIn() { PlayOnFreeChannel(kPopIn); }

void PopupOut() { PlayOnFreeChannel(kPopOut); }

void SpyYawn() { PlayEffect3(kSpyYawn); }

void PlaySingle(Clip clip) { Get().Effect.Play(clip); }

void PlayEffect2(Clip clip, bool overrideAudio) {
  if (overrideAudio || !Get().Effect2.IsPlaying()) Get().Effect2.Play(clip);
}

void PlayEffect3(Clip clip) { Get().Effect3.Play(clip); }

void Collide(Clip clip) { Get().Collision.Play(clip); }

AudioSource& Effect() { return Get().Effect; }
AudioSource& Collision() { return Get().Collision; }

void PopupOutThreadSafe() { Get().Run(OnNextFrame(PlayOnFreeChannel, kPopOut)); }

void PlayEffect2ThreadSafe(Clip clip) {
  // The lambda fixes the second parameter, since OnNextFrame takes a function of a Clip alone.
  Get().Run(OnNextFrame([](Clip next) { PlayEffect2(next); }, clip));
}

void MuteMusic(bool mute) { Get().Beat.SetMute(mute); }

void MuteSfx(bool mute) {
  // Covers the four built-in effect sources; those made by AddEffectSource follow through the
  // signal.
  Get().MuteEffects(mute);
  SfxMuted().Emit(mute);
}

Signal<bool>& SfxMuted() { return Get().sfxMuted; }

AudioSource& AddEffectSource(Object& object, Clip clip) {
  // Starts with the present mute state, as the signal reports only later changes. The handler
  // keeps a reference to the source, so the connection must not outlive it.
  AudioSource& source = object.Add<AudioSource>(clip).SetMute(Effect().IsMuted());
  SfxMuted().Connect(source, [&source](bool mute) { source.SetMute(mute); });
  return source;
}

void LowPassOff() { SetFilter(kOpenHertz); }

void LowPassOn() { SetFilter(kMuffledHertz); }

void GetLowPass(Clip clip) {
  // Comes first because it also stops an earlier dip, whose last step would otherwise raise the
  // filter in the middle of this one.
  SetFilter(kDipHertz);
  Get().dip = Get().Run(Dip(clip));
}

}  // namespace tavomi::AudioManager
