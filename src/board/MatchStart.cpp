/*
 * Takes a match from the loadout into play along one coroutine. StartGame launches StartGameCo,
 * which emits its signals between two waits and ends in populateClassic. In spite of its name,
 * that step runs for zen, versus and challenge matches too: it starts the clock and the
 * difficulty, settles the onboarding stage and reports the start. Outside challenges it also lays
 * the first lines, before PlayStarted goes out.
 */
#include "board/MatchStart.h"

#include <fmt/format.h>

#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/ChallengeReport.h"
#include "core/profile/DataControl.h"
#include "platform/CrashReporter.h"
#include "platform/Prefs.h"
#include "store/ads/AdManager.h"

namespace tavomi {
namespace {

using Taxonomy::MatchType;

constexpr float kFirstDropDelay = 2.4f;

// The match type goes in front of whatever properties the caller adds.
void Report(std::string_view what, MatchType type, std::vector<AnalyticsManager::Property> more = {}) {
  crash::LeaveBreadcrumb(fmt::format("Started {}", what));
  more.insert(more.begin(), {EventProperty::Match_Type, type});
  AnalyticsManager::LogEvent(Event::Match_Started, more);
}

}  // namespace

void MatchStart::StartGame() {
  // The exchange sets the flag and returns its old value, so a second call sees true and starts no
  // second countdown.
  if (!std::exchange(game_.state.DoneB, true)) Run(StartGameCo());
}

void MatchStart::ResumeAfterLesson() {
  game_.clock.MatchTimePaused(false);
  // A drop that is already armed is kept, so resuming does not schedule another.
  if (!game_.spawner.IsArmed()) game_.spawner.SpawnAfter(1);
}

Routine MatchStart::StartGameCo() {
  if (!game_.IsClassic() && !game_.mode.onChallenge)
    AdManager::Instance().TryShowInterstitial(AdPlacement::InterstitialZen);
  CountdownStarted.Emit();
  game_.hud.countdown.Start();
  co_await Seconds(1.2f);
  LoadoutGone.Emit();
  co_await Seconds(2.9f);
  game_.hud.SlideButtonsIn();
  populateClassic();
}

void MatchStart::populateClassic() {
  MatchState& state = game_.state;
  const bool classicSolo = game_.mode.IsClassicSolo();

  state.GameHasStarted = true;
  game_.clock.StartTime();
  game_.difficulty.Start();
  state.PlayerProgress = Prefs::GetInt(pref::kFirstRun, pref::kStageSlidesSeen);
  // The local stage moves on together with the stored one, so the first-match test further down
  // sees the new value.
  if (classicSolo && state.PlayerProgress == pref::kStageFirstMatchFinished) {
    state.PlayerProgress = pref::kStageBadgeMatchStarted;
    Prefs::SetInt(pref::kFirstRun, state.PlayerProgress);
  }
  ReportStart();
  if (game_.IsClassic()) Data().progress.GameStartSkill(state.PlayerTier);

  const bool firstMatch =
      classicSolo && state.PlayerProgress == pref::kStageSlidesSeen && Data().progress.GetTier() == 0;
  // The tutorial is asked only in a first match. If it takes over, no drop is scheduled here, and
  // ResumeAfterLesson arms the spawner later.
  const bool lesson = firstMatch && game_.tutorial->StartSkillbarTuto();
  if (!game_.mode.onChallenge) {
    game_.lines.InitialLines();
    if (!lesson) game_.spawner.SpawnAfter(kFirstDropDelay);
  }
  PlayStarted.Emit();
  AdManager::Instance().SceneChanged();
}

MatchType MatchStart::ReportedType() const {
  // Challenges are sorted out first, so Zen means neither a challenge nor classic. ReportStart
  // tests in the same order, which keeps its label and this type in step.
  if (game_.mode.onChallenge) return ReportOf(game_.mode.curChallengeType).type;
  if (!game_.IsClassic()) return MatchType::Zen;
  if (!game_.mode.IsMultiplayer) return MatchType::Solo;
  return game_.versus->RoomIsInvitation() ? MatchType::Friendmatch : MatchType::Quickmatch;
}

void MatchStart::ReportStart() const {
  const MatchMode& mode = game_.mode;
  if (mode.onChallenge) {
    Report(fmt::format("{} challenge", NameOf(mode.curChallengeType)), ReportedType());
  } else if (!game_.IsClassic()) {
    Report("zen game", ReportedType());
  } else if (mode.IsMultiplayer) {
    Report("versus match", ReportedType());
  } else {
    Report("solo game", ReportedType(), {{EventProperty::Match_Count, Data().profile.TsGames}});
  }
}

}  // namespace tavomi
