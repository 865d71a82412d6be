/*
 * Turns accepted words and badge points into rating, and raises the tier when the rating passes
 * its threshold. Words only pile up credit in skillPoints_; a repeating tick moves it into the
 * progression, tests the threshold and redraws the bar. A tier-up locks the input, starts a rest
 * during which the ticks do nothing, and plays the interstitial, whose Finished signal gives time
 * and input back. The end of the match cancels the pending calls, so neither a tick nor a delayed
 * animation follows it.
 */
#include "match/tiers/SkillRating.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "match/tiers/SkillBarScript.h"
#include "match/tiers/SkillRules.h"
#include "match/tiers/TierAnimHandler.h"
#include "match/tutorials/Tutorials.h"
#include "widgets/AndroidBackBtn.h"

namespace tavomi {
namespace {

constexpr char kTick[] = "UpdatePlayerSkill";
/// Pending while the rating rests after a tier-up.
constexpr char kRest[] = "SkillDeltaDelay";
constexpr float kRestSeconds = 4;
constexpr float kInterstitialDelay = 0.7f;
constexpr int kQuickTierUpFactor = 10;

}  // namespace

bool SkillRating::AppliesTo(const gameConstructor& game) {
  return game.mode.IsClassicSolo() && !Data().progress.lockTierChange;
}

SkillRating::SkillRating(gameConstructor& game, Tutorials& tutorials)
    : game_(game),
      tutorials_(tutorials),
      bar_(SkillBarScript::Create(game.hud.top)),
      interstitial_(TierAnimHandler::Create(game.hud.stage)) {
  game.wordCheck.WordAccepted.Connect(*this, [this](int points) { GetSkill(points); });
  game.start.PlayStarted.Connect(*this, [this] { Every(kTick, 3, 1, [this] { UpdatePlayerSkill(); }); });
  game.ending.Ended.Connect(*this, [this] {
    // The result screen needs the back key, which a tier-up that was under way has locked.
    if (IsPending(kRest) || game_.state.onTrapTuto) AndroidBackBtn::Unblock();
    // Comes after the check above, because cancelling also ends the pending rest which that check
    // reads.
    CancelCalls();
    bar_.HideSkillBar();
  });
  interstitial_.Finished.Connect(*this, [this] { TierChangeAnimFinished(); });
}

// Every word counts towards scoreNoBonus_, but its credit differs: a fixed amount in the first
// lesson, the bare points in the trap lesson, and otherwise the points weighed by pace.
void SkillRating::GetSkill(int points) {
  const MatchState& state = game_.state;
  scoreNoBonus_ += points;
  if (state.OnSkillbarTuto) {
    tutorials_.firstLesson.WordSent(skillPoints_);
    skillPoints_ += FirstLesson::kWordCredit;
    return;
  }

  const SkillPace pace{.tier = state.PlayerTier,
                       .ScoreNoBonus = scoreNoBonus_,
                       .secondsPlayed = game_.clock.CurMatchTime(),
                       .ObjsCount = game_.difficulty.ObjsCount,
                       .MinForRush = game_.difficulty.rate.MinForRush};
  skillPoints_ += state.onTrapTuto ? static_cast<float>(points) : WordCredit(points, pace);
  if (Data().progress.debugQuickTierUp && state.PlayerTier > 0) {
    // Tops the credit up: a word of 20 points credited at 20 gets 9 * 20 = 180 more, 200 in all.
    skillPoints_ += static_cast<float>((kQuickTierUpFactor - 1) * points);
  }
}

void SkillRating::UpdatePlayerSkill() {
  const MatchState& state = game_.state;
  // Returning before the collection leaves the credit waiting in skillPoints_ until the first tick
  // after the rest.
  if (IsPending(kRest) || state.onTrapTuto) return;
  CollectCredit();

  Progression& progress = Data().progress;
  const bool lessonGoesOn = state.OnSkillbarTuto && game_.stats.WordsTyped < FirstLesson::kWords;
  if (!lessonGoesOn && progress.GetSkill() > static_cast<float>(kSkillPerLvl.at(state.PlayerTier))) {
    // Returns before SetBar, which would refill the bar that TierUp has just emptied. At the top
    // tier the rating is held at its threshold instead.
    if (state.PlayerTier < kMaxTier) return TierUp();
    progress.SetSkill(progress.GetSkillToLvlUp());
  } else if (progress.GetSkill() < 0 && state.PlayerTier <= 1) {
    // Up to tier 1 the rating cannot stay below zero; from tier 2 a negative one stands.
    progress.SetSkill(0);
  }
  bar_.SetBar(progress.GetSkill(), progress.GetSkillToLvlUp());
}

void SkillRating::CollectCredit() {
  MatchStats& stats = game_.stats;
  // Taking and zeroing in one step makes each point count once.
  const float killed = std::exchange(stats.KilledByBadges, 0);
  Data().progress.AddSkill(killed + std::exchange(skillPoints_, 0));
  if (killed <= 0) return;
  stats.score += static_cast<int>(killed);
  game_.hud.score.UpdateScoreNoAnim(stats.score);
}

void SkillRating::TierUp() {
  MatchState& state = game_.state;
  ++state.PlayerTier;
  game_.hud.debug.Show(DebugOverlay::Line::TierNum, static_cast<float>(state.PlayerTier));
  if (!tutorials_.trapLesson.BeginIfDue()) Data().progress.CommitTier();

  if (state.OnSkillbarTuto) {
    tutorials_.firstLesson.End();
  } else {
    AnalyticsManager::LogEvent(Event::Level_Up, {{EventProperty::Match_Count, Data().profile.TsGames},
                                                 {EventProperty::New_Level, Data().progress.GetTier()}});
  }

  game_.LockInput(true);
  After(kInterstitialDelay, [this] { DelayedTierAnim(); });
  // The call itself does nothing: being pending is what marks the rest.
  After(kRest, kRestSeconds, [] {});
  bar_.ResetSkillBar();
  game_.traps.ResetTrapQuant();
}

// A lesson clears the board meanwhile, and darkens it by itself.
void SkillRating::DelayedTierAnim() {
  const bool freeze = !game_.state.onTrapTuto;
  interstitial_.AnimTierSignal(game_.state.PlayerTier, /*darken=*/freeze);
  // Holds until TierChangeAnimFinished sets the scale back.
  if (freeze) Time::SetScale(0);
}

void SkillRating::TierChangeAnimFinished() {
  // The last chance may have come up meanwhile, and keeps the match frozen until it is answered.
  const bool offerOpen = game_.mode.OnContinuePanel && !game_.state.ResetingBoard && !game_.state.GameOver;
  if (!offerOpen) Time::SetScale(1);
  if (!game_.state.onTrapTuto && !game_.state.GameOver) game_.LockInput(false);
}

}  // namespace tavomi
