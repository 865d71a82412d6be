#pragma once

#include <span>

namespace tavomi {

enum class SummonKind;

/// The opponent. The board asks only in a versus match.
class VersusRules {
 public:
  virtual ~VersusRules() = default;

  virtual bool RoomIsInvitation() const { return false; }
  /// The bet panel is in use, so the back key does nothing.
  virtual bool Betting() const { return false; }

  /// The summon tiles of one valid word; never empty.
  virtual void SendSummons(std::span<const SummonKind> /*summons*/) {}
  /// A valid word may earn a summon tile.
  virtual void MpSummonChance(float /*wordPoints*/) {}
  virtual void SendTilesToOp() {}

  virtual void LostMpGame() {}
  /// The window was minimised, which forfeits a match that has not ended.
  virtual void LeaveForBackground() {}
};

}  // namespace tavomi
