#include "core/profile/TrapRecords.h"

#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

void Record(std::set<TrapType>& traps, const char* prefix, TrapKind kind) {
  const std::optional<TrapType> trap = TrapTypeOf(kind);
  if (trap && traps.insert(*trap).second) Prefs::SetInt(TrapKey(prefix, *trap), 1);
}

}  // namespace

void TrapRecords::TrapSeen(TrapKind trap) {
  if (MatchMode::Current().IsMultiplayer && data_.curScene == SceneIndex::Match) return;
  Record(seen_, pref::kSeenPrefix, trap);
}

void TrapRecords::TrapKilled(TrapKind trap, bool saveToDisk) {
  if (!MatchMode::Current().IsClassicSolo()) return;
  Record(killed_, pref::kKilledPrefix, trap);
  if (!saveToDisk) return;
  Prefs::Save();
  data_.SaveData();
}

void TrapRecords::GetTrapSeenData() {
  for (const TrapKind kind : kTrapsByTier) {
    const TrapType trap = *TrapTypeOf(kind);
    if (Prefs::HasKey(TrapKey(pref::kSeenPrefix, trap))) seen_.insert(trap);
    if (Prefs::HasKey(TrapKey(pref::kKilledPrefix, trap))) killed_.insert(trap);
  }
}

void TrapRecords::FlushTrapSeenData() {
  for (const TrapKind kind : kTrapsByTier) {
    Prefs::DeleteKey(TrapKey(pref::kSeenPrefix, *TrapTypeOf(kind)));
    Prefs::DeleteKey(TrapKey(pref::kKilledPrefix, *TrapTypeOf(kind)));
  }
  seen_.clear();
  killed_.clear();
}

}  // namespace tavomi
