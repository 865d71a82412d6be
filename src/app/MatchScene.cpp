#include "app/MatchScene.h"

#include "badges/MatchBadges.h"
#include "badges/cards/MoreBadgeInfoHandler.h"
#include "badges/loadout/BadgeManager.h"
#include "badges/offers/LastChanceAd.h"
#include "board/gameConstructor.h"
#include "match/challenges/BombsChallenge.h"
#include "match/challenges/Challenge.h"
#include "match/opening/animateSingleplayerIntro.h"
#include "match/pause/MoreOptionsToggle.h"
#include "match/result/LostHandler.h"
#include "match/tiers/SkillRating.h"
#include "match/tiers/TierCheats.h"
#include "match/traps/Traps.h"
#include "match/tutorials/Tutorials.h"
#include "online/MultiplayerController.h"
#include "online/services/GameServicesLink.h"
#include "store/ads/RewardedAdPopupHandler.h"
#include "versus/match/Duel.h"

namespace tavomi {
namespace {

void TeachTrapsWith(MoreBadgeInfoHandler& card, TrapLesson& lesson) {
  lesson.ShowTutoTrapInfoPanel = {
      card, [&card, &lesson](TrapType trap) {
        if (!card.ShowMoreInfo(trap, {.seconds = 0.5f})) return lesson.TrapTutoInfoPanelDismissed();
        card.onClosed = {lesson, [&lesson] { lesson.TrapTutoInfoPanelDismissed(); }};
      }};
}

}  // namespace

void BuildMatchScene() {
  gameConstructor& game = gameConstructor::Create();
  Challenge::AddTo(game);
  Traps& traps = game.GetObject().Add<Traps>(game);
  if (auto* bombs = game.GetObject().Get<BombsChallenge>()) traps.bombChallenge.Connect(*bombs);
  Tutorials& tutorials = game.GetObject().Add<Tutorials>(game);
  if (SkillRating::AppliesTo(game)) game.GetObject().Add<SkillRating>(game, tutorials);
  AddTierCheats(game);
  MatchBadges& badges = game.GetObject().Add<MatchBadges>(game);
  backButtonScript& exit = game.GetObject().Add<backButtonScript>(game);
  game.GetObject().Add<MoreOptionsToggle>(game, exit);
  LostHandler& result = game.GetObject().Add<LostHandler>(game, exit);
  GameServicesLink& services = GameServicesLink::Instance();
  game.ending.HighScoreSet.Connect(result,
                                   [&services](int score) { services.ScoreToLeaderboards(score, true); });
  result.AchievementReached.Connect(result, [&services](int code) { services.ReportAchievement(code); });
  result.CloudCopyWanted.Connect(result, [] { MultiplayerController::Instance().cloud.SaveToCloud(); });

  RewardedAdPopupHandler& adPopup = AddRewardedAdPopup(game.hud.canvas);
  adPopup.GetObject().order = order::kAdOffer;
  game.GetObject().Add<LastChanceAd>(game, adPopup);
  MoreBadgeInfoHandler& card = AddInfoCard(game.hud.canvas);
  TeachTrapsWith(card, tutorials.trapLesson);
  game.ending.Ended.Connect(card, [&card] { card.ForceDismiss(); });
  BadgeManager& loadout = BadgeManager::Create(game, badges.bar, adPopup, card);
  game.GetObject().Add<animateSingleplayerIntro>(game, Ref<LoadoutScreen>(loadout, loadout.Life()));
  if (game.mode.IsMultiplayer) game.GetObject().Add<Duel>(game, loadout);
}

}  // namespace tavomi
