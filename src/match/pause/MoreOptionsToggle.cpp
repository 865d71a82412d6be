/*
 * Runs the pause button and its panel. Open slides the panel in and PauseGame completes the pause;
 * Close slides it out and UnpauseGame completes the return. While the panel slides canToggle_ is
 * false, and the word suggester holds a reference to the same flag, so its card and the panel lock
 * each other out while either moves. Solo stops the clock and covers the board, versus does
 * neither. The button waits for PlayStarted to bring it in, and LostGame takes it away again.
 */
#include "match/pause/MoreOptionsToggle.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Log.h"
#include "match/pause/OptionSwitches.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kGoneSeconds = 0.4f;

constexpr Vec2 kPanelSize{940, 880};
constexpr float kPanelHiddenY = 1850;
/// In versus the panel keeps to the top, so that the lower rows can still be played.
constexpr float kSoloPanelY = 170, kVersusPanelY = 510;

/// On the stage. In versus the button hangs under the open panel; in solo the cover hides it.
constexpr Vec2 kButtonPlace{-445, 858};
constexpr float kButtonHiddenY = 1330;
constexpr float kButtonOpenY = -20;

constexpr Vec2 kLeaveButtonSize{410, 130};
constexpr float kLeaveButtonX = 215;

Object& AddSheet(Object& canvas) {
  Object& sheet = canvas.AddChild("Pause").Stretch();
  // Above the lessons' hints, which the cover hides with the board.
  sheet.order = order::kHint + 1;
  return sheet;
}

void ReportPause(bool paused) {
  AnalyticsManager::LogEvent(Event::Match_Pause, {{EventProperty::Paused, paused}});
}

}  // namespace

MoreOptionsToggle::MoreOptionsToggle(gameConstructor& game, backButtonScript& exit)
    : game_(game),
      exit_(exit),
      solo_(!game.mode.IsMultiplayer),
      button_(AddRoundButton(game.hud.stage, "Pause", {kButtonPlace.x, kButtonHiddenY}, 110,
                             solo_ ? icons::kPause : icons::kChevronDown)),
      sheet_(AddSheet(game.hud.canvas)),
      cover_(AddPanel(sheet_, "HideGame", {}, {}, palette::kBackground, 0).Stretch()),
      panel_(AddPanel(sheet_, "MoreOptions", {0, kPanelHiddenY}, kPanelSize)),
      confirmation_(panel_),
      suggester_(panel_.AddChild("Suggestions", {0, solo_ ? 200 : 230}), sheet_, canToggle_) {
  BuildPanel();
  HideObjs();
  // Depth keeps the cover behind the question, which lies behind the panel.
  cover_.z = 2;
  button_.Clicked.Connect(*this, [this] { TouchedUp(); });
  game.pauseMenu.Connect(*this);
  game.start.PlayStarted.Connect(*this, [this] { AnimInBtn(); });
  game.ending.Ended.Connect(*this, [this] { LostGame(); });
}

void MoreOptionsToggle::BuildPanel() {
  AddOptionSwitches(panel_, {0, -100}, 880);
  if (!solo_)
    return AddLeaveButton(BackButton::Quit, "Quit", 0, GetText("PauseSurrender"),
                          GetText("SurrenderConfirmTxt"));

  AddTitlePill(panel_, GetText("PauseTitle"));
  AddLeaveButton(BackButton::Quit, "Quit", -kLeaveButtonX, GetText("PauseQuit"), GetText("QuitConfirmTxt"));
  AddLeaveButton(BackButton::Restart, "Restart", kLeaveButtonX, GetText("PauseRestart"),
                 GetText("RestartConfirmTxt"));
  AddButton(cover_, "Resume", {0, -520}, {kPanelSize.x, 180}, GetText("PauseResume"), palette::kGreen)
      .SetTextSize(68)
      .SetIcon(icons::kPlay)
      .Clicked.Connect(*this, [this] { ResumeFromBtn(); });
}

void MoreOptionsToggle::AddLeaveButton(BackButton type, const char* name, float x, std::string caption,
                                       std::string question) {
  AddButton(panel_, name, {x, -325}, kLeaveButtonSize, std::move(caption))
      .SetTextSize(44)
      .SetIcon(type == BackButton::Restart ? icons::kRetry : icons::kHome)
      .Clicked.Connect(*this, [this, type, x, question = std::move(question)] {
        AudioManager::AudioTouch();
        // The lock is tested first, so a tap during a slide does not arm the question. Confirm
        // gets a copy of the text, which stays here for later taps.
        if (canToggle_ && confirmation_.Confirm(type, question, x)) exit_.LeaveFromPause(type);
      });
}

void MoreOptionsToggle::AnimInBtn() {
  tween::MoveY(button_.GetObject(), kButtonPlace.y, 0.2f).With(Ease::OutCirc).RealTime().Then(*this, [this] {
    canToggle_ = true;
  });
}

void MoreOptionsToggle::AndroidBtnPause() { toggled_ ? ResumeFromBtn() : TouchedUp(); }

// The opening slide runs on scaled time, so at scale 0 it would hang halfway. It is dropped here,
// and the panel jumps back out of sight.
void MoreOptionsToggle::OnFrame() {
  // A new tier or an offer to continue that stops the clock while the panel is on its way goes first.
  if (!opening_.IsRunning() || Time::Scale() > 0) return;
  StopMoving();
  toggled_ = false;
  panel_.position.y = kPanelHiddenY;
  UnpauseGame();
}

void MoreOptionsToggle::TouchedUp() {
  if (game_.state.GameEnded || !canToggle_ || !game_.state.CanPause) return;
  if (!toggled_) return Open();
  // In solo the button leaves an open panel alone, and closing goes through ResumeFromBtn. In
  // versus the same button closes it.
  if (!solo_) Close();
}

void MoreOptionsToggle::Open() {
  AudioManager::PopupIn();
  canToggle_ = false;
  Reveal();
  tween::Fade(cover_, 1, kFadeSeconds);
  // In solo the clock runs on during the 0.3 second slide and stops when the panel arrives.
  opening_ = Slide(true).Then(*this, [this] {
    PauseGame();
    ReportPause(true);
  });
}

void MoreOptionsToggle::ReturnToForegroundPause(bool /*withAnim*/) {
  // A scale of 0 with CanPause false means that something else holds the match, and the panel
  // stays away. CanPause false at scale 1 does not block it.
  const bool heldByAnother = !game_.state.CanPause && Time::Scale() < 0.5f;
  if (toggled_ || heldByAnother) return;
  // A closing panel has already cleared toggled_, so it gets here with its tween still running,
  // and that tween would carry it off again.
  StopMoving();
  suggester_.Reset();
  Reveal();
  cover_.alpha = 1;
  panel_.position.y = kSoloPanelY;
  PauseGame();
}

void MoreOptionsToggle::Reveal() {
  toggled_ = true;
  panel_.SetActive(true);
  suggester_.SetLastWordTyped();
  if (!solo_) return;
  game_.state.Paused = true;
  cover_.SetActive(true);
}

void MoreOptionsToggle::PauseGame() {
  canToggle_ = true;
  if (solo_) Time::SetScale(0);
}

void MoreOptionsToggle::ResumeFromBtn() {
  if (!canToggle_) return;
  AudioManager::PopupOut();
  Close();
}

void MoreOptionsToggle::Close() {
  toggled_ = canToggle_ = false;
  if (solo_) {
    // The clock restarts at once, but Paused stays set until the slide ends in UnpauseGame.
    Time::SetScale(1);
    tween::Fade(cover_, 0, kFadeSeconds).RealTime();
  }
  Slide(false).RealTime().Then(*this, [this] {
    UnpauseGame();
    ReportPause(false);
  });
}

void MoreOptionsToggle::UnpauseGame() {
  HideObjs();
  canToggle_ = true;
  // An offer to continue may have taken the board over while the panel was moving.
  if (solo_) game_.state.Paused = game_.mode.OnContinuePanel;
}

void MoreOptionsToggle::LostGame() {
  // Slides still under way are dropped below, the info card's included, since their ends would set
  // canToggle_ back to true.
  canToggle_ = false;
  StopMoving();
  suggester_.Reset();
  if (std::exchange(toggled_, false)) {
    log::Warning("game ended while pause is active!");
    // The clock may stand at 0, and the exits below run on scaled time.
    if (solo_) Time::SetScale(1);
  }
  tween::MoveY(button_.GetObject(), kButtonHiddenY, kSlideSeconds).With(Ease::InCirc);
  tween::MoveY(panel_, kPanelHiddenY, kGoneSeconds).With(Ease::OutBack);
  // The 0.4 seconds match the panel's slide and outlast the button's 0.3, so both are out before
  // they go inactive.
  After("HideObjs", kGoneSeconds, [this] {
    HideObjs();
    button_.GetObject().SetActive(false);
  });
}

void MoreOptionsToggle::HideObjs() {
  cover_.alpha = 0;
  cover_.SetActive(false);
  panel_.SetActive(false);
  confirmation_.Reset();
  suggester_.Reset();
}

Tween MoreOptionsToggle::Slide(bool open) {
  if (!solo_) button_.SetIcon(open ? icons::kChevronUp : icons::kChevronDown);
  // This gives -20 when a versus panel opens and 858 in the other three cases.
  const float buttonY = open && !solo_ ? kButtonOpenY : kButtonPlace.y;
  tween::MoveY(button_.GetObject(), buttonY, kSlideSeconds).With(Ease::OutBack).RealTime();
  const float openY = solo_ ? kSoloPanelY : kVersusPanelY;
  // Returned without RealTime so that each caller picks the clock: Open keeps scaled time, Close
  // asks for real time.
  return tween::MoveY(panel_, open ? openY : kPanelHiddenY, kSlideSeconds).With(Ease::OutBack);
}

void MoreOptionsToggle::StopMoving() {
  for (Object* moving : {&button_.GetObject(), &cover_, &panel_}) tween::Cancel(*moving);
}

}  // namespace tavomi
