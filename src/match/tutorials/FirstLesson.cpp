/*
 * Guides a new player through the first words: `Start` pauses the clock and fades in a text, the
 * hand comes and goes as the typed word becomes valid or not, `WordSent` moves the text on and may
 * add tiles, and `End` resumes the match unless a trap lesson is on. `instruction_` also marks the
 * lesson as running; once it is cleared, word checks and a second `Dismiss` do nothing.
 */
#include "match/tutorials/FirstLesson.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "match/tutorials/InteractiveSwipeTutoScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kFirstHeight = 220;
constexpr float kLaterHeight = 375;
/// A word on a board of no more tiles than this brings another line.
constexpr int kFewTiles = 14;

}  // namespace

void FirstLesson::Start() {
  game_.state.OnSkillbarTuto = true;
  game_.clock.MatchTimePaused(true);
  Data().progress.SetSkill(0);
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_0_Write_Instruction);

  Object& parent = game_.hud.SkillTutoTxt;
  swipeHint_ = InteractiveSwipeTutoScript::Create(parent);
  instruction_ = AddLabel(parent, {0, kFirstHeight}, {900, 260}, GetText("InteractiveTutoWriteWord"),
                          type::kHeading.Sized(62));
  instruction_->GetObject().alpha = 0;
  FadeInstruction(1, 0.3f).Delay(2);
}

void FirstLesson::CheckSwipeAnimOnTuto(bool validWord) {
  // The exchange stores the new state and yields the old, so a repeated result stops here and does
  // not restart the hand.
  if (!instruction_ || std::exchange(handOn_, validWord) == validWord) return;
  if (validWord) {
    if (!std::exchange(sentTutoEvent1_, true))
      AnalyticsManager::LogEvent(Event::Interactive_Tuto_1_Correct_Word);
    swipeHint_->AnimIn();
  } else {
    swipeHint_->AnimOut(/*destroy=*/false);
  }
  if (game_.stats.WordsTyped <= 0) FadeInstruction(validWord ? 0 : 1, 0.15f);
}

void FirstLesson::WordSent(float pendingCredit) {
  if (game_.stats.WordsTyped == 1) {
    tween::MoveY(instruction_->GetObject(), kLaterHeight, 0.8f).With(Ease::InOutCubic);
    // The text is swapped in `Then`, after it has faded out, so the change is not seen.
    FadeInstruction(0, 0.3f).Delay(0.1f).Then([this] {
      instruction_->text = GetText("InteractiveTutoTilesReachTheTop");
      FadeInstruction(1, 0.4f);
    });
  }
  // The hand is taken away here, so the flag must follow, or the next valid word would count as no
  // change and bring no hand.
  handOn_ = false;
  swipeHint_->AnimOut(/*destroy=*/false);
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_2_Swipe);
  // Credit still pending holds the line back: with 14 tiles, 10 pending brings one and 20 does
  // not.
  if (pendingCredit <= kWordCredit && game_.TilesC.ActiveTilesNum() <= kFewTiles)
    game_.lines.SpawnExtraLine(false);
}

void FirstLesson::End() {
  game_.state.OnSkillbarTuto = false;
  Dismiss();
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_3_Lvl_Up);
  // A player who knows the ice from another language has no lesson to follow this one.
  if (!game_.state.onTrapTuto) game_.start.ResumeAfterLesson();
}

void FirstLesson::Dismiss() {
  if (!instruction_) return;
  // Captures the object itself, because `instruction_` is emptied below before the fade ends.
  FadeInstruction(0, 0.3f).Then([&text = instruction_->GetObject()] { text.Destroy(); });
  swipeHint_->AnimOut(/*destroy=*/true);
  instruction_ = {};
}

Tween FirstLesson::FadeInstruction(float alpha, float seconds) {
  fade_.Cancel();
  return fade_ = tween::Fade(instruction_->GetObject(), alpha, seconds);
}

}  // namespace tavomi
