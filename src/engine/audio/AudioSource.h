#pragma once

#include "engine/audio/Clip.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// Plays one clip at a time, and falls silent when its object is deactivated or destroyed.
/// It keeps time by the real clock, so it behaves the same with and without a sound device.
class AudioSource final : public Component {
 public:
  explicit AudioSource(Clip clip = {}) : clip_(clip) {}
  ~AudioSource() override { Stop(); }

  Clip GetClip() const { return clip_; }
  /// Another clip than the present one stops what is playing.
  AudioSource& SetClip(Clip clip);

  /// Plays from the start, cutting what it was playing. Does nothing on an inactive object.
  void Play();
  void Play(Clip clip) { SetClip(clip).Play(); }
  void Stop();
  /// Also while muted.
  bool IsPlaying() const;

  // These also apply to what is playing now.

  /// From 0 to 1.
  AudioSource& SetVolume(float volume);
  /// The speed: 2 is an octave higher and half as long.
  AudioSource& SetPitch(float pitch);
  AudioSource& SetLoop(bool loop);
  AudioSource& SetMute(bool mute);

  float Volume() const { return volume_; }
  float Pitch() const { return pitch_; }
  bool IsLooping() const { return loop_; }
  bool IsMuted() const { return mute_; }

  void OnDisable() override { Stop(); }

 private:
  /// Brings `secondsPlayed_` up to now, ahead of a change in how the clip goes on.
  void CatchUp();
  double SecondsPlayed() const;
  AudioSource& TellMixer();

  Clip clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;

  /// The mixer's voice; 0 while stopped.
  int voice_ = 0;
  double clipSeconds_ = 0;
  double secondsPlayed_ = 0;
  double caughtUpAt_ = 0;
};

}  // namespace tavomi
