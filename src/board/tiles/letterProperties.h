#pragma once

#include <optional>

#include "core/TrapType.h"

namespace tavomi {

enum class IceState { None, Cracked, Fresh };
enum class BombState { None, Burnt, Ticking };

/// The trap that a summon tile sends to the opponent.
enum class SummonKind { Ice = 1, Ghost, Spy, Big, Bomb, Magnet };

/// Why a tile leaves the board. The last three return it to the pool without a kill sequence.
enum class KillReason {
  Word,
  WordIce,
  WordMagnet,
  BigBoom,
  SpyTapped,
  Punch,
  Cutter,
  Shot,
  StackFire,
  Chomp,
  BigDestroyed,
  ResetAll,
  RerollInPlace = 13,
  BoardShrink,
};

/// What a tile is, and what traps have done to it. `Original…` tells a trap from its victims.
struct letterProperties {
  static constexpr int kStoneHealth = 12;

  /// From 1 to 8.
  int Column = 0;
  /// A plain letter that no trap has touched.
  bool Normal = false;
  bool Ghost = false;
  IceState Ice = IceState::None;
  BombState Bomb = BombState::None;
  /// The taps that a stone can still take.
  int BigHealth = 0;
  bool OriginalIce = false, OriginalGhost = false, OriginalBomb = false;
  std::optional<SummonKind> summon;
  bool IsFrozen = false;
  bool IsVowel = false;
  bool IsBig = false;
  bool BombBoomed = false;
  bool IsMagnet = false;
  bool IsSpy = false;
  /// The spy has begun to shuffle words.
  bool SpyActivated = false;

  bool IsSummon() const { return summon.has_value(); }
  bool IsBurnt() const { return Bomb == BombState::Burnt; }
  /// The trap that this tile itself is. A bomb that has gone off is none.
  std::optional<TrapKind> Trap() const;

  /// Each keeps the column and the vowel flag, and nothing else.
  void MakePlain() { Make(TrapKind::Letter); }
  void Make(TrapKind kind);
  void MakeSummon(SummonKind kind);

  void GetFrozen();
  void GetBombed();
  void Boomed();
};

}  // namespace tavomi
