#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tavomi {

/// The traps as tutorials, sprites, info cards and analytics number them. Eye is the ghost.
enum class TrapType : int { Ice, Big, Eye, Mag, Spy, Bomb, Bombed };

/// What the spawner drops.
enum class TrapKind : int { Letter = 1, Big = 5, Magnet = 6, Bomb = 7, Ghost = 9, Ice = 10, Spy = 11 };

/// The trap that each of the tiers 1 to 6 brings.
inline constexpr std::array kTrapsByTier{TrapKind::Ice, TrapKind::Big,    TrapKind::Ghost,
                                         TrapKind::Spy, TrapKind::Magnet, TrapKind::Bomb};

/// None for a plain letter.
constexpr std::optional<TrapType> TrapTypeOf(TrapKind kind) {
  switch (kind) {
    case TrapKind::Ice: return TrapType::Ice;
    case TrapKind::Big: return TrapType::Big;
    case TrapKind::Ghost: return TrapType::Eye;
    case TrapKind::Magnet: return TrapType::Mag;
    case TrapKind::Spy: return TrapType::Spy;
    case TrapKind::Bomb: return TrapType::Bomb;
    default: return std::nullopt;
  }
}

/// The trap that is new at that tier, if any.
constexpr std::optional<TrapType> TrapOfTier(int tier) {
  if (tier < 1 || tier > std::ssize(kTrapsByTier)) return std::nullopt;
  return TrapTypeOf(kTrapsByTier[tier - 1]);
}

constexpr std::string_view NameOf(TrapType type) {
  constexpr std::array kNames{"Ice", "Big", "Eye", "Mag", "Spy", "Bomb", "Bombed"};
  return kNames.at(static_cast<std::size_t>(type));
}

}  // namespace tavomi
