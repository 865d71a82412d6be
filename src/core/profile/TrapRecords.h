#pragma once

#include <set>
#include <string>

#include "core/TrapType.h"

namespace tavomi {

class DataControl;

/// The preference that records a trap, after pref::kSeenPrefix or pref::kKilledPrefix.
inline std::string TrapKey(const char* prefix, TrapType trap) {
  return std::string(prefix).append(NameOf(trap));
}

/// Which traps the player has met and destroyed. Kept in the preferences, so a wipe leaves them.
class TrapRecords {
 public:
  explicit TrapRecords(DataControl& data) : data_(data) {}

  bool HasSeen(TrapType trap) const { return seen_.contains(trap); }
  bool HasKilled(TrapType trap) const { return killed_.contains(trap); }
  /// Whether the trap's tutorial card is no longer needed.
  bool ShownTrapTuto(TrapType trap) const { return trap == TrapType::Bombed || HasKilled(trap); }

  /// Counts anywhere but in a versus match.
  void TrapSeen(TrapKind trap);
  /// Counts only in classic solo play.
  void TrapKilled(TrapKind trap, bool saveToDisk);

  /// Takes up what the preferences hold.
  void GetTrapSeenData();
  void FlushTrapSeenData();

 private:
  DataControl& data_;
  std::set<TrapType> seen_, killed_;
};

}  // namespace tavomi
