/*
 * Decides which trap a word summons, and translates between the board's, the network's and the
 * trap queue's names for it, all from one table.
 */
#include "versus/match/SummonRules.h"

#include <algorithm>

namespace tavomi {
namespace {

struct Summon {
  SummonKind kind;
  NetSummonKind code;
  TrapKind trap;
  /// It takes the draws below a bound, which full power lowers by `drop`.
  float bound, drop;
};

// The order matters, as the first bound above the draw wins. The last bound lies above the highest
// draw and never drops, so the search always finds a row.
constexpr Summon kSummons[] = {
    {SummonKind::Ice, NetSummonKind::Ice, TrapKind::Ice, 28, 22},
    {SummonKind::Ghost, NetSummonKind::Ghost, TrapKind::Ghost, 52, 36},
    {SummonKind::Bomb, NetSummonKind::Bomb, TrapKind::Bomb, 70, 40},
    {SummonKind::Spy, NetSummonKind::Spy, TrapKind::Spy, 84, 36},
    {SummonKind::Magnet, NetSummonKind::Magnet, TrapKind::Magnet, 94, 22},
    {SummonKind::Big, NetSummonKind::Big, TrapKind::Big, kHighestKindDraw + 1, 0},
};

}  // namespace

// A word of 10 points after 120 seconds gives 60.7 - 7.13 + 8 = 61.57. The share for time stops
// growing at ten minutes.
float SummonPower(float wordPoints, int matchSeconds) {
  const float minutes = static_cast<float>(matchSeconds) / 60;
  return 6.07f * std::clamp(wordPoints, 3.f, 16.f) - 7.13f + std::min(40.f, minutes * 4);
}

// More power lowers the bounds and so favours the later rows. At power 4 a draw of 20 is below 28
// and gives Ice. At 61.57 the share is about 0.68, the Ice bound falls to about 13, and the same
// draw gives Ghost.
SummonKind SummonKindFor(float power, int draw) {
  const float share = std::clamp((power - 4) / 85, 0.f, 1.f);
  return std::ranges::find_if(kSummons,
                              [=](const Summon& summon) {
                                return static_cast<float>(draw) < summon.bound - summon.drop * share;
                              })
      ->kind;
}

// The result of the search is used unchecked, so a new kind needs its row in the table.
NetSummonKind NetKindOf(SummonKind kind) { return std::ranges::find(kSummons, kind, &Summon::kind)->code; }

TrapKind TrapKindOf(NetSummonKind kind) { return std::ranges::find(kSummons, kind, &Summon::code)->trap; }

}  // namespace tavomi
