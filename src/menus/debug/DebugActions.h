#pragma once

#include <string>

/// Shortcuts for developers to bind to a button of the main menu. No player's menu has one.
namespace tavomi::debug {

void PrintTempChickenData();
void AddToTempChicken();
void ToggleForceReconnection();
/// These two reload the menu.
void FlushPlayerProgression();
void SetMaxTier();
void ForgetGiftStamps();
std::string QuickTierUpText();

}  // namespace tavomi::debug
