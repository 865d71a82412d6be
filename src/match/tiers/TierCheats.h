#pragma once

namespace tavomi {

class gameConstructor;

/// Buttons for tuning, on the debug overlay, which no player sees: one adds 100 points to the score, and
/// the other steps through the reached tiers of the English record.
void AddTierCheats(gameConstructor& game);

}  // namespace tavomi
