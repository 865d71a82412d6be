#include "menus/debug/DebugActions.h"

#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "platform/Prefs.h"

namespace tavomi::debug {

void PrintTempChickenData() { Data().quitter.PrintTempChickenData(); }
void AddToTempChicken() { Data().quitter.AddToTempChicken(); }

void ToggleForceReconnection() {
  bool& force = Data().network.forceReconnection;
  force = !force;
  log::Info("Force reconnect: {}", force);
}

void FlushPlayerProgression() {
  Data().progress.FlushPlayerProgression();
  Scenes::Get().Load("titlescreen");
}

void SetMaxTier() {
  Data().progress.SetMaxTier();
  Scenes::Get().Load("titlescreen");
}

void ForgetGiftStamps() {
  Prefs::DeleteKey(pref::kLastRandBadgeStamp);
  Prefs::DeleteKey(pref::kLastSpecificBadgeStamp);
  Prefs::Save();
}

std::string QuickTierUpText() {
  return fmt::format("Quick tier\nup: {}", Data().progress.debugQuickTierUp ? "yes" : "no");
}

}  // namespace tavomi::debug
