#pragma once

#include "board/rules/TrapCensus.h"

// How hard a match is at a given tier and time. Times are in seconds.
namespace tavomi {

/// The seconds between letters while the board is nearly empty.
inline constexpr float kRushInterval = 0.35f;

enum class Pace { Solo, Versus, Zen };

struct SpawnRate {
  float SpawnInterval = 2;
  /// With fewer tiles than this on the board, letters rush in.
  int MinForRush = 0;
};

/// The rate swings with time, and a fuller board slows it down.
SpawnRate NextSpawnRate(SpawnRate last, Pace pace, int tier, float seconds, int tiles);

/// How many traps of each kind but the magnet may be on the board.
int TrapCap(int tier, int seconds);
bool MagnetAllowed(int tier, int seconds);

/// Draws one of the tier's traps, favouring those that have come least; a letter when none is due.
TrapKind GetTrapChance(int tier, int seconds, const TrapCensus& census);

/// The shortest time from one trap to the next.
float TrapDelay(int tier, int seconds);

}  // namespace tavomi
