/*
 * Runs a trap lesson as a chain: `BeginIfDue` dims the screen and resets the board,
 * `StartTrapTuto` opens the card, its closing starts a routine that places the trap, and the
 * trap's death passes the lesson. `cardOpenedAt_` is set only while the card's closing is awaited,
 * and `RerollingBoard` covers the time before the trap's death counts. The tier is committed in
 * `BeginIfDue` for a trap without a task, otherwise in `Pass`.
 */
#include "match/tutorials/TrapLesson.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "widgets/Dimmer.h"

namespace tavomi {
namespace {

constexpr float kDimAlpha = 0.4f;
constexpr float kDimSeconds = 0.4f;
constexpr float kResetDelay = 1.2f;

struct Lesson {
  TrapKind kind;
  int column;
  /// A lesson without a hint sets no task, and ends as soon as its trap is there.
  BlobState hint = BlobState::None;

  bool HasTask() const { return hint != BlobState::None; }
};

/// In the order of TrapType.
constexpr Lesson kLessons[] = {{TrapKind::Ice, 5, BlobState::Ice},     {TrapKind::Big, 4, BlobState::Stone},
                               {TrapKind::Ghost, 5, BlobState::Ghost}, {TrapKind::Magnet, 5},
                               {TrapKind::Spy, 5, BlobState::Spy},     {TrapKind::Bomb, 5}};

// Indexes by the enum's value, so a new trap type needs its entry at the same position in
// `kLessons`.
const Lesson& LessonOf(TrapType trap) { return kLessons[static_cast<int>(trap)]; }

}  // namespace

TrapLesson::TrapLesson(gameConstructor& game)
    : game_(game), dimPanel_(AddDimmer(game.hud.canvas, "DimPanel")) {
  dimPanel_.GetObject().order = order::kLessonDim;
}

bool TrapLesson::BeginIfDue() {
  MatchState& state = game_.state;
  const std::optional<TrapType> trap = TrapOfTier(state.PlayerTier);
  if (!trap || Data().traps.ShownTrapTuto(*trap)) return false;

  state.onTrapTuto = state.RerollingBoard = true;
  game_.clock.MatchTimePaused(true);
  dimPanel_.Show(kDimAlpha, kDimSeconds);
  game_.lastChance.ResetBoard(kResetDelay);
  if (!LessonOf(*trap).HasTask()) Data().progress.CommitTier();
  return true;
}

// After a last chance the board is laid once more, and the lesson starts again from its card.
void TrapLesson::StartTrapTuto(TrapType trap) {
  if (game_.state.GameOver || cardOpenedAt_) return;
  // A routine left over from an earlier start would otherwise go on and place a trap of its own.
  StopRoutines();
  game_.hud.Blob.ForceHide();
  game_.state.onTrapTuto = game_.state.RerollingBoard = true;
  curTutoTrap_ = trap;
  trapTutoTries_ = 0;
  cardOpenedAt_ = Time::Now();
  AnalyticsManager::LogEvent(Event::Trap_Tuto_Panel_Open, {{EventProperty::Trap, trap}});
  // Whoever opens the card has to call `TrapTutoInfoPanelDismissed` when it closes; without a card
  // that happens at once.
  if (ShowTutoTrapInfoPanel) return ShowTutoTrapInfoPanel(trap);
  TrapTutoInfoPanelDismissed();
}

void TrapLesson::TrapTutoInfoPanelDismissed() {
  if (!cardOpenedAt_) return;
  // The exchange empties `cardOpenedAt_` as it reads it, so a second dismissal stops at the check
  // above.
  ReportCardClosed(Time::Now() - *std::exchange(cardOpenedAt_, {}));
  Run(TrapTutoInfoPanelDismissedCo());
}

void TrapLesson::ReportCardClosed(double secondsOpen) const {
  const AnalyticsManager::Property seconds{EventProperty::Secs_For_Action, RoundToInt(secondsOpen)};
  if (curTutoTrap_ == TrapType::Ice) {
    AnalyticsManager::LogEvent(Event::Interactive_Tuto_4_Trap_Card_Dismiss, {seconds});
  } else {
    AnalyticsManager::LogEvent(Event::Trap_Tuto_Panel_Action, {{EventProperty::Trap, curTutoTrap_}, seconds});
  }
}

Routine TrapLesson::TrapTutoInfoPanelDismissedCo() {
  const Lesson& lesson = LessonOf(curTutoTrap_);
  co_await Seconds(0.4f);
  trap_ = PlaceTrap();
  if (trap_) trap_->GetObject().order = order::kLessonTrap;

  // Counted from the card's closing, the trap comes at 0.4 s, the dimming starts to lift at 2.4,
  // input is unlocked at 2.8, and the hint or the end follows at 3.1.
  co_await Seconds(2);
  dimPanel_.Hide(kDimSeconds);
  co_await Seconds(kDimSeconds);
  game_.LockInput(false);
  if (trap_) trap_->GetObject().order.reset();

  co_await Seconds(0.3f);
  // From here on `TrapOnTrapTutoDestroyed` counts. It ignored a trap that began to die earlier, so
  // that case is caught below; a trap that could not be placed passes too, as nothing else would
  // end the lesson.
  game_.state.RerollingBoard = false;
  if (!lesson.HasTask()) {
    EndTrapTuto();
  } else if (!trap_ || trap_->Destroying) {
    Pass();  // A badge was quicker than the player.
  } else {
    // The spy's hint has a place of its own, above the three lines in which he hides.
    game_.hud.Blob.BlobOn(lesson.hint, trap_->props.IsSpy ? std::nullopt : std::optional(trap_->Position()));
  }
}

TileRef TrapLesson::PlaceTrap() const {
  const Lesson& lesson = LessonOf(curTutoTrap_);
  TrapCount& count = game_.traps[lesson.kind];
  // Raises the limit just enough for one more: 1 allowed with 1 present becomes 2, while 3 allowed
  // stays 3.
  count.MaxAllowed = std::max(count.MaxAllowed, count.NumOf + 1);
  game_.spawner.instanceLetter(game_.SpawnProb.SelectVowel(), lesson.column, lesson.kind);
  // Looked for, because a spy hides in a tile that is already there.
  for (touchController* tile : game_.TilesC.ActiveTiles()) {
    if (tile->props.Trap() == lesson.kind) return *tile;
  }
  return {};
}

void TrapLesson::WordMissedTheTrap() {
  ++trapTutoTries_;
  game_.hud.Blob.PopScale();
}

void TrapLesson::TrapOnTrapTutoDestroyed() {
  if (trap_ && trap_->Destroying && !game_.state.RerollingBoard) Pass();
}

void TrapLesson::Pass() {
  if (curTutoTrap_ == TrapType::Ice) {
    AnalyticsManager::LogEvent(Event::Interactive_Tuto_5_Trap_Typed,
                               {{EventProperty::Tries_No_Trap_On_Word, trapTutoTries_}});
  }
  Data().progress.CommitTier();
  game_.hud.Blob.ForceHide();
  EndTrapTuto();
}

void TrapLesson::EndTrapTuto() {
  // With the trap forgotten, a later notice of a dying trap cannot pass the lesson a second time.
  trap_ = {};
  game_.state.onTrapTuto = false;
  game_.start.ResumeAfterLesson();
}

void TrapLesson::Abandon() {
  // Otherwise the routine would still place its trap and unlock the input after the match has
  // ended.
  StopRoutines();
  cardOpenedAt_.reset();
  trap_ = {};
  dimPanel_.Hide(kDimSeconds);
}

}  // namespace tavomi
