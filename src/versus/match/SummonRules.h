#pragma once

#include "board/tiles/letterProperties.h"
#include "online/versus/VersusMessages.h"

namespace tavomi {

/// A word earns a summon when its power reaches a draw from 1 to this.
inline constexpr int kCertainSummon = 89;
inline constexpr int kHighestKindDraw = 99;

/// Grows with the word's points and with the first ten minutes of the match.
float SummonPower(float wordPoints, int matchSeconds);
/// For a draw from 1 to `kHighestKindDraw`. More power favours the magnet and the stone.
SummonKind SummonKindFor(float power, int draw);

NetSummonKind NetKindOf(SummonKind kind);
TrapKind TrapKindOf(NetSummonKind kind);

}  // namespace tavomi
