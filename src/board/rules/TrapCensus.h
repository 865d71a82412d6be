#pragma once

#include <algorithm>
#include <array>

#include "core/TrapType.h"

namespace tavomi {

struct TrapCount {
  /// How many are on the board, and how many may be.
  int NumOf = 0;
  int MaxAllowed = 0;
  /// How many were placed since the last tier-up: the more, the rarer the kind becomes.
  int balance = 0;

  bool HasRoom() const { return NumOf < MaxAllowed; }
  /// A board reset zeroes the count while its tiles may still be on their way out.
  void Release() { NumOf = std::max(0, NumOf - 1); }
};

/// The counts of each kind of trap in the match.
class TrapCensus {
 public:
  TrapCount& operator[](TrapKind kind) { return counts_[Index(kind)]; }
  const TrapCount& operator[](TrapKind kind) const { return counts_[Index(kind)]; }

  /// Makes every kind as likely as the others again.
  void ResetTrapQuant() {
    for (TrapCount& count : counts_) count.balance = 1;
  }

  void ClearBoard() {
    for (TrapCount& count : counts_) count.NumOf = 0;
  }

 private:
  static std::size_t Index(TrapKind kind) { return static_cast<std::size_t>(TrapTypeOf(kind).value()); }

  std::array<TrapCount, kTrapsByTier.size()> counts_;
};

}  // namespace tavomi
