/*
 * Adds two debug buttons, one for the shown score and one for the stored English tier; neither
 * goes through SkillRating.
 */
#include "match/tiers/TierCheats.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

// Starts the tier with an empty rating and saves at once.
void TierSelector(int tier) {
  Data().profile.English.tier = tier;
  Data().profile.English.skill = 0;
  Data().SaveData();
}

void AddPts(gameConstructor& game) {
  game.stats.score += 100;
  game.hud.score.UpdateScoreNoAnim(game.stats.score);
}

}  // namespace

void AddTierCheats(gameConstructor& game) {
  Object& overlay = game.hud.debug.Root();
  AddButton(overlay, "AddPts", {0, -270}, {260, 90}, "+100").OnClick([&game] { AddPts(game); });
  AddButton(overlay, "TierSelector", {0, -375}, {260, 90}, "tier +").OnClick([] {
    // Steps past kMaxTier to 0. The tier is read at each click, so repeated clicks keep climbing.
    TierSelector((Data().profile.English.tier + 1) % (kMaxTier + 1));
  });
}

}  // namespace tavomi
