#include "e2e/AtLoadout.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "online/MultiplayerController.h"
#include "platform/Prefs.h"
#include "store/ads/AdManager.h"

namespace tavomi::test {

AtLoadout::AtLoadout(const LoadoutSetup& setup) : Player({.veteran = true, .locale = setup.locale}) {
  Step(1);
  WaitUntil("the words and the network",
            [] { return !Data().words.IsBusy() && Data().network.IsNetworkReachable(); });
  TavomiData& profile = Data().profile;
  profile.TotalScore = setup.coins;
  profile.MaxBadges = setup.slots;
  profile.BadgesDataB = {};
  for (const BadgeId badge : setup.unlocked) profile.BadgesDataB[BadgeIndex(badge)] = true;
  for (const BadgeId badge : setup.fresh) profile.Unlock(badge);
  profile.OwnedBadges = setup.owned;
  Data().SaveData();
  Prefs::SetInt(pref::kFirstRun, setup.stage);
  AdManager::Instance().adsRemoved = setup.adsRemoved;

  MatchMode::Current().ChooseSolo(setup.mode, ChallengeType::None);
  MatchMode::Current().IsMultiplayer = setup.versus;
  MultiplayerController::Instance().gameVariation = GameVariation::Badges;
  Do("open singleplayerGame");
  Step(1.5f);
}

void AtLoadout::TapCard(BadgeId badge) {
  const std::string card = fmt::format("Card{}", static_cast<int>(badge));
  WaitFor("LoadoutDone");
  if (!CanTap(card)) Swipe({400, 420}, {140, 420});
  Tap(card);
}

void AtLoadout::WaitForPlay() {
  WaitUntil("play", [] { return gameConstructor::Current()->state.GameHasStarted; });
}

BadgeManager& AtLoadout::Manager() {
  return *gameConstructor::Current()->hud.stage.FindAll<BadgeManager>().at(0);
}

std::vector<BadgeId> AtLoadout::Equipped() { return gameConstructor::Current()->badges->Equipped(); }

int CountEvents(Player& player, std::string_view event) {
  const Json events = player.Do("events")["events"];
  return static_cast<int>(
      std::ranges::count_if(events, [&](const Json& record) { return record.value("name", "") == event; }));
}

}  // namespace tavomi::test
