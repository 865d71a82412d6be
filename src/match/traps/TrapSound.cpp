#include "match/traps/TrapSound.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace tavomi {

TrapSound::TrapSound(touchController& tile) : tile_(tile), source_(tile.GetObject().Add<AudioSource>()) {
  source_.SetVolume(0.5f).SetMute(AudioManager::Effect().IsMuted());
  AudioManager::SfxMuted().Connect(source_, [&source = source_](bool mute) { source.SetMute(mute); });
}

void TrapSound::Play(Clip clip) const {
  if (!tile_.game.state.GameEnded) source_.Play(clip);
}

bool TrapSound::IsPlaying() const { return source_.IsPlaying(); }

}  // namespace tavomi
