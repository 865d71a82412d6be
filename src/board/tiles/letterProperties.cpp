/*
 * Gives a tile its kind and records what traps do to it. Make and MakeSummon rebuild the whole
 * struct, whereas GetFrozen, GetBombed and Boomed change a few fields and leave the Original flags
 * alone, so Trap can still tell what the tile itself was.
 */
#include "board/tiles/letterProperties.h"

namespace tavomi {

std::optional<TrapKind> letterProperties::Trap() const {
  if (OriginalGhost) return TrapKind::Ghost;
  if (OriginalBomb && !BombBoomed) return TrapKind::Bomb;
  if (IsMagnet) return TrapKind::Magnet;
  if (IsSpy) return TrapKind::Spy;
  if (OriginalIce) return TrapKind::Ice;
  if (IsBig) return TrapKind::Big;
  return std::nullopt;
}

void letterProperties::Make(TrapKind kind) {
  *this = {.Column = Column, .IsVowel = IsVowel};
  Normal = kind == TrapKind::Letter;
  Ghost = OriginalGhost = kind == TrapKind::Ghost;
  OriginalIce = kind == TrapKind::Ice;
  OriginalBomb = kind == TrapKind::Bomb;
  IsBig = kind == TrapKind::Big;
  IsMagnet = kind == TrapKind::Magnet;
  IsSpy = kind == TrapKind::Spy;
  if (OriginalIce) Ice = IceState::Fresh;
  if (OriginalBomb) Bomb = BombState::Ticking;
  if (IsBig) BigHealth = kStoneHealth;
}

void letterProperties::MakeSummon(SummonKind kind) {
  *this = {.Column = Column, .summon = kind, .IsVowel = IsVowel};
}

void letterProperties::GetFrozen() {
  Normal = false;
  Ice = IceState::Fresh;
  IsFrozen = true;
}

void letterProperties::GetBombed() {
  Normal = false;
  Bomb = BombState::Burnt;
}

// OriginalBomb stays set, so BombBoomed is what stops Trap from reporting a bomb; GetBombed burns
// a tile without that mark.
void letterProperties::Boomed() {
  Bomb = BombState::Burnt;
  BombBoomed = true;
}

}  // namespace tavomi
