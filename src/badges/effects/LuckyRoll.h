#pragma once

namespace tavomi {

class Random;

/// What Get Lucky can bring: eight good things and seven bad ones.
// clang-format off
enum class LuckyEffect {
  FirstAid, Chomp, Tank, Shield, GoodBoy, Ball, Cut, Burn,
  Stone, Magnet, Bomb, Ghost, Ice, Spy, Line,
};
// clang-format on

constexpr bool IsLucky(LuckyEffect effect) { return effect <= LuckyEffect::Burn; }

/// What is in play already, and so is drawn again.
struct LuckyLimits {
  bool vehicle = false;
  bool shield = false;
  bool magnet = false;
};

/// The flags say what the slot's cooldown waits for. They are set as the draws are made, so a later
/// draw may bring a vehicle or a Good Boy without its flag.
struct LuckyRoll {
  LuckyEffect effect;
  bool LuckyRolledTank = false;
  bool LuckyRolledGoodBoy = false;
  bool LuckyShield = false;
};

/// Good and bad are equally likely.
LuckyRoll RollLucky(Random& random, LuckyLimits limits);

}  // namespace tavomi
