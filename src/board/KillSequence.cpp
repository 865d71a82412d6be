/*
 * Takes a tile from the moment it is killed to its return to the pool. KillSequence first reports
 * to a running trap lesson, then waits for Vanish to play the exit, and only then settles the
 * vowel, trap and word counts. What differs between reasons comes from the kExits table and the
 * switch in Vanish. ReleaseTrap also stands alone, for a trap that is cured while its tile stays.
 */
#include "board/KillSequence.h"

#include "board/gameConstructor.h"
#include "board/tiles/TileEffects.h"
#include "core/profile/DataControl.h"

namespace tavomi {
namespace {

struct Exit {
  void (*effect)(Vec2 at);
  /// What the skill rating earns from it.
  float credit;
  /// A trap that goes this way counts as destroyed in the player's records.
  bool byPlayer;
};

/// In the order of KillReason.
constexpr Exit kExits[] = {
    {effects::TilePop, 0, true},             // Word
    {effects::IceKillPart, 0, true},         // WordIce
    {effects::MagnetKill, 0, true},          // WordMagnet
    {effects::BoomKillAnim, 1, false},       // BigBoom
    {effects::SpyKillAnim, 3, true},         // SpyTapped
    {effects::PunchedAnim, 1, false},        // Punch
    {nullptr, 0, false},                     // Cutter
    {effects::BulletKillAnim, 0.4f, false},  // Shot
    {nullptr, 1, false},                     // StackFire
    {nullptr, 1, false},                     // Chomp
    {nullptr, 5, true},                      // BigDestroyed
};

// The enum value is the index and is not checked, so a new reason needs its row at the matching
// place in the table.
const Exit& ExitOf(KillReason reason) { return kExits[static_cast<int>(reason)]; }

void Strike(touchController& tile, KillReason reason, Vec2 at) {
  const Exit& exit = ExitOf(reason);
  if (exit.effect) exit.effect(at);
  tile.game.stats.KilledByBadges += exit.credit;
  if (reason == KillReason::Shot) ++Data().profile.Shot;
  if (reason == KillReason::Chomp) ++Data().profile.Chomped;
}

Routine Vanish(touchController& tile, KillReason reason) {
  // Taken before the waits, so that the effect appears where the tile was hit even if it moves
  // meanwhile.
  const Vec2 killPos = tile.Position();
  switch (reason) {
    case KillReason::BigDestroyed: Strike(tile, reason, killPos); break;
    case KillReason::Chomp:
      Strike(tile, reason, killPos);
      co_await Seconds(0.45f);
      break;
    // The cutter plays its own effect and skips Strike, so of its table row only byPlayer is used.
    case KillReason::Cutter:
      effects::CuttedSprite(killPos, tile.props.IsBig ? 1.5f : 1);
      co_await Seconds(0.2f);
      tile.motion.Shrink();
      co_await Seconds(0.2f);
      break;
    default:
      if (reason == KillReason::SpyTapped) {
        tile.motion.FadeOut();
      } else {
        tile.motion.Shrink();
      }
      // The effect comes when the tile has nearly gone. Usually that is 0.15 + 0.05 = 0.2 seconds
      // in all, and 0.25 for a punched stone.
      co_await Seconds(reason == KillReason::Punch && tile.props.IsBig ? 0.2f : 0.15f);
      Strike(tile, reason, killPos);
      co_await Seconds(0.05f);
  }
}

void TrapControl(touchController& tile, bool killedTrap) {
  ReleaseTrap(tile);
  const std::optional<TrapKind> trap = tile.props.Trap();
  if (!trap) return;
  // The match counts a trap however it went, the saved records only one the player destroyed: a
  // tapped spy enters both, a punched one just the match.
  ++tile.game.stats.TrapsKill;
  if (killedTrap) Data().traps.TrapKilled(*trap, /*saveToDisk=*/true);
}

}  // namespace

Routine KillSequence(touchController& tile, KillReason reason) {
  gameConstructor& game = tile.game;
  const letterProperties& props = tile.props;
  if (game.state.onTrapTuto && (props.OriginalIce || props.IsBig || props.OriginalGhost || props.IsSpy)) {
    game.tutorial->TrapOnTrapTutoDestroyed();
  }

  co_await Vanish(tile, reason);

  // A burnt vowel was taken off the count by the blast.
  if (props.IsVowel && !props.IsBurnt()) --game.state.NumOfVocals;
  TrapControl(tile, ExitOf(reason).byPlayer);
  game.word.Remove(tile);
  // Last, because the steps above still read the tile's letter properties and look it up in the
  // word.
  game.TilesC.ReturnTile(tile, reason);
}

void ReleaseTrap(touchController& tile) {
  tile.ResetIceCheckJoint();
  const std::optional<TrapKind> trap = tile.props.Trap();
  // A ghost that has already ended leaves the counts untouched here.
  if (!trap || (trap == TrapKind::Ghost && tile.trap->GhostEnded())) return;

  gameConstructor& game = tile.game;
  game.traps[*trap].Release();
  // Replacing the board sets SpyActive to zero, so the check keeps a release that comes after it
  // from going negative.
  if (tile.props.SpyActivated && game.state.SpyActive > 0) --game.state.SpyActive;
  if (trap == TrapKind::Magnet) game.magnet.Gone();
}

}  // namespace tavomi
