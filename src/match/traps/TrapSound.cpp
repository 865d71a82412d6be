/*
 * Plays a tile's trap clips at half volume; the end of the match is tested as a clip starts, which
 * does not cut one already sounding.
 */
#include "match/traps/TrapSound.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"

namespace tavomi {

TrapSound::TrapSound(touchController& tile)
    : tile_(tile), source_(AudioManager::AddEffectSource(tile.GetObject()).SetVolume(0.5f)) {}

void TrapSound::Play(Clip clip) const {
  if (!tile_.game.state.GameEnded) source_.Play(clip);
}

bool TrapSound::IsPlaying() const { return source_.IsPlaying(); }

}  // namespace tavomi
