/*
 * Starts, changes and stops one voice in the shared mixer, and works out from the real clock how
 * far the clip has got. `secondsPlayed_` holds the clip time reached at `caughtUpAt_`; what has
 * passed since then is scaled by the pitch.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"

namespace tavomi {
namespace {

Mixer::Playback PlaybackOf(const AudioSource& source) {
  return {source.IsMuted() ? 0 : source.Volume(), source.Pitch(), source.IsLooping()};
}

}  // namespace

AudioSource& AudioSource::SetClip(Clip clip) {
  if (std::exchange(clip_, clip) != clip) Stop();
  return *this;
}

void AudioSource::Play() {
  Stop();
  if (!clip_ || !Alive() || !IsEnabled() || !GetObject().IsActiveInHierarchy()) return;

  Audio& audio = Audio::Get();
  if (const auto sound = audio.Load(clip_)) {
    voice_ = audio.Mix()->Start(sound, PlaybackOf(*this));
    clipSeconds_ = sound->Seconds();
    secondsPlayed_ = 0;
    caughtUpAt_ = Time::Now(Clock::Real);
  }
  // Also emitted when the clip could not be loaded and no voice was started.
  audio.Played.Emit(clip_);
}

void AudioSource::Stop() {
  if (voice_) Audio::Get().Mix()->Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const { return voice_ && (loop_ || SecondsPlayed() < clipSeconds_); }

AudioSource& AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.f, 1.f);
  return TellMixer();
}

AudioSource& AudioSource::SetPitch(float pitch) {
  // After 2 s at pitch 1 and 1 s at pitch 2 the clip stands at 4 s. Without this call the new
  // pitch would count for all 3 s and give 6.
  CatchUp();
  pitch_ = std::max(pitch, 0.f);
  return TellMixer();
}

AudioSource& AudioSource::SetLoop(bool loop) {
  CatchUp();
  loop_ = loop;
  return TellMixer();
}

AudioSource& AudioSource::SetMute(bool mute) {
  mute_ = mute;
  return TellMixer();
}

void AudioSource::CatchUp() {
  // A clip that has run out is stopped before `loop_` changes, so turning looping on cannot revive
  // it.
  if (!IsPlaying()) return Stop();
  // Drops the finished rounds of a loop: 7 s into a 3 s clip becomes 1 s, which leaves 2 s to play
  // if looping ends now.
  secondsPlayed_ = std::fmod(SecondsPlayed(), clipSeconds_);
  caughtUpAt_ = Time::Now(Clock::Real);
}

double AudioSource::SecondsPlayed() const {
  return secondsPlayed_ + (Time::Now(Clock::Real) - caughtUpAt_) * pitch_;
}

AudioSource& AudioSource::TellMixer() {
  if (voice_) Audio::Get().Mix()->Change(voice_, PlaybackOf(*this));
  return *this;
}

}  // namespace tavomi
