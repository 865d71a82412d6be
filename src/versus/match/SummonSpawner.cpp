/*
 * Turns a word's points into a chance of a summon tile, and drops the tile as a vowel into the
 * magnet's column, or a random one without a magnet.
 */
#include "versus/match/SummonSpawner.h"

#include "board/gameConstructor.h"
#include "engine/base/Random.h"
#include "versus/match/SummonRules.h"

namespace tavomi {
namespace {

constexpr float kRetryDelay = 0.6f;

int DrawUpTo(int highest) { return Rng().Int(1, highest + 1); }

}  // namespace

void SummonSpawner::MpSummonChance(float wordPoints) {
  const float power = SummonPower(wordPoints, game_.clock.CurMatchTime());
  // With a power of 30, draws 1 to 30 pass and 31 to 89 give nothing.
  if (power < static_cast<float>(DrawUpTo(kCertainSummon))) return;
  SpawnSummon(SummonKindFor(power, DrawUpTo(kHighestKindDraw)));
}

void SummonSpawner::SpawnSummon(SummonKind kind) {
  if (game_.state.GameOver) return;
  const TileRef& magnet = game_.magnet.MagnetOnGame;
  const int column = magnet ? magnet->props.Column : DrawUpTo(geometry::kColumns);
  // A retry runs the whole method again, so game over, the magnet and the column are checked
  // afresh.
  if (LetterSpawner::IsBlocked(column, TrapKind::Letter))
    return After(kRetryDelay, [this, kind] { SpawnSummon(kind); });

  touchController& tile = game_.TilesC.PrepareDrop(game_.SpawnProb.SelectVowel(), column);
  tile.props.MakeSummon(kind);
  tile.Activate();
}

}  // namespace tavomi
