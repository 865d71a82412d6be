/*
 * Leads through the slides, each change being made behind a cover that fades in and out.
 * GoToNewSlide shuts canChange_, stops the running routines and starts BlendIn, which calls
 * SetUpSlide under the cover and then opens the gate again. A slide's own play runs as a routine
 * of this component or in the hand script, so both must be stopped before the next slide. On a
 * first run, the button on the opening slide goes straight to EndTutorial.
 */
#include "menus/tutorial/TutorialControl.h"

#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "engine/scene/Scenes.h"
#include "menus/tutorial/FirstLanguageChoice.h"
#include "menus/tutorial/IntroPanel.h"
#include "menus/tutorial/TouchCounter.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr Vec2 kButtonPosition{383, 781};
constexpr Vec2 kButtonSize{270, 124};
/// Clear of the tall stack on the right.
constexpr float kTextWidth = 740;

struct SlideInfo {
  std::string_view headline, text;
  float headlineY, textY;
  /// Sent on coming to this slide.
  Event event = Event::Passive_Tuto_0_Introduction;
};

// Indexed by Slide, so the order must match that enum. The last entry stands for End and serves
// only for its event.
constexpr SlideInfo kSlides[] = {
    {TextKey("SoloTutoS0T1"), TextKey("SoloTutoS0T2"), 560, 370},
    {TextKey("SoloTutoS1T1"), TextKey("SoloTutoS1T2"), 430, 250, Event::Passive_Tuto_0_Introduction},
    {TextKey("SoloTutoS2T1"), TextKey("SoloTutoS2T2"), 410, 230, Event::Passive_Tuto_1_Tiles_Fall},
    {TextKey("SoloTutoS3T1"), TextKey("SoloTutoS3T2"), 410, 230, Event::Passive_Tuto_2_Swipe},
    {{}, {}, 0, 0, Event::Passive_Tuto_3_Misspell},
};

/// Unseen until it is faded in.
void PutText(Label& label, std::string_view key, float y) {
  label.text = GetText(key);
  // A fade still under way would bring the new text up too early.
  tween::Cancel(label.GetObject());
  label.GetObject().position.y = y;
  label.GetObject().alpha = 0;
}

void PutTexts(const SlideInfo& slide, Label& headline, Label& text) {
  PutText(headline, slide.headline, slide.headlineY);
  PutText(text, slide.text, slide.textY);
}

Tween FadeIn(Component& shown) { return tween::Fade(shown.GetObject(), 1, kFadeSeconds); }

Tween FadeCover(Object& cover, float alpha) {
  tween::Cancel(cover);
  return tween::Fade(cover, alpha, kFadeSeconds);
}

}  // namespace

// The language comes first: as long as none was chosen, the scene holds only that question, which
// loads this scene again when it is done.
void BuildTutorialScene() {
  Object& canvas = CreateScreen();
  if (Prefs::GetInt(pref::kTutoLang) == 0) {
    canvas.Add<FirstLanguageChoice>();
  } else {
    canvas.Add<TutorialControl>();
  }
}

// The members are built in the header's order, and hand_ needs board_ and frame_ to be there
// already.
TutorialControl::TutorialControl()
    : board_(GetObject(), Data().langVal),
      introPanel_(AddIntroPanel(GetObject())),
      frame_(GetObject()),
      text01_(AddLabel(GetObject(), {}, {kTextWidth, 170}, "", type::kHeading.Sized(64))),
      text02_(AddLabel(GetObject(), {}, {kTextWidth, 200}, "", type::kQuiet)),
      hand_(GetObject(), board_, frame_),
      fadePanel_(AddBox(GetObject(), {}, {}, palette::kBackground, 0).GetObject().Stretch()),
      touchCounter_(GetObject().AddChild("TouchCounter").Add<TouchCounter>()),
      firstAppOpen_(Prefs::GetInt(pref::kFirstRun, pref::kStageSlidesSeen) < pref::kStageFirstMatchFinished) {
  if (firstAppOpen_) frame_.Hide();
  AddButtons();
  // The buttons were added after the cover and would otherwise stay visible above it.
  fadePanel_.BringToFront();
  PutTexts(kSlides[0], text01_, text02_);
  // On the last slide the second text waits for this signal, as BlendIn fades in only the headline
  // there.
  hand_.WordRejected.Connect(*this, [this] { FadeIn(text02_); });
}

void TutorialControl::AddButtons() {
  backBtn_ =
      &AddButton(GetObject(), "Back", kButtonPosition * Vec2(-1, 1), kButtonSize, GetText("SoloTutoBackBtn"));
  backBtn_->OnClick([this] { GoToNewSlide(false); }).GetObject().SetActive(false);
  if (firstAppOpen_) {
    nextBtn_ = &AddButton(GetObject(), "Next", {0, -640}, {560, 170}, GetText("Ok"), palette::kGreen);
    nextBtn_->GetObject().alpha = 0;
  } else {
    nextBtn_ = &AddButton(GetObject(), "Next", kButtonPosition, kButtonSize, GetText("SoloTutoNextBtn"),
                          palette::kGreen);
  }
  nextBtn_->OnClick([this] { GoToNewSlide(true); });
}

// Changing is allowed after 0.8 seconds, before the texts (1.0) and the first run's button (1.7)
// begin to appear.
Routine TutorialControl::StartTutorial() {
  FadeCover(fadePanel_, 0).Delay(0.2f);
  FadeIn(text01_).Delay(1);
  FadeIn(text02_).Delay(1);
  FadeIn(*nextBtn_).Delay(1.7f);
  co_await Seconds(0.8f);
  AllowChange();
}

void TutorialControl::AllowChange() {
  canChange_ = true;
  touchCounter_.SetCounting(true);
}

void TutorialControl::GoToNewSlide(bool next) {
  AudioManager::AudioTouch();
  // Going back stops at TilesFall, since the intro is not shown a second time. The touch sound is
  // played even when the change is refused.
  if (!canChange_ || (!next && slide_ <= Slide::TilesFall)) return;
  canChange_ = false;
  StopRoutines();
  FadeCover(fadePanel_, 1);
  if (firstAppOpen_) {
    Prefs::SetInt(pref::kFirstRun, pref::kStageSlidesSeen);
    Run(EndTutorial(kFadeSeconds));
    return;
  }

  // Can't run past End: EndTutorial never opens the gate again, so no further step is taken from
  // there.
  slide_ = Slide{static_cast<int>(slide_) + (next ? 1 : -1)};
  AnalyticsManager::LogEvent(kSlides[static_cast<int>(slide_)].event,
                             {{EventProperty::Touch_Count, touchCounter_.GetTouchCountAndReset()}});
  // The delay of 0.3 seconds outlasts the cover's fade of 0.2, so the scene changes behind a
  // closed cover.
  Run(slide_ == Slide::End ? EndTutorial(0.3f) : BlendIn());
}

// The first wait lasts as long as the cover's fade, so the player doesn't see the slide being
// rebuilt. Touches during the change are not counted.
Routine TutorialControl::BlendIn() {
  touchCounter_.SetCounting(false);
  co_await Seconds(kFadeSeconds);
  SetUpSlide();
  co_await Seconds(0.6f);
  AllowChange();
  if (slide_ == Slide::Swipe) Run(PlaySwipe());
  if (slide_ == Slide::Misspell) FadeIn(text01_);
}

void TutorialControl::SetUpSlide() {
  FadeCover(fadePanel_, 0);
  introPanel_.SetActive(false);
  // Also resets the board and the typing zone, so it has to come before the slide's own play is
  // started below. The score is not part of that reset and is set apart.
  hand_.Reset();
  frame_.SetScore(0);
  PutTexts(kSlides[static_cast<int>(slide_)], text01_, text02_);
  backBtn_->GetObject().SetActive(slide_ != Slide::TilesFall);
  nextBtn_->SetText(slide_ == Slide::Misspell ? GetText("SoloTutoEndBtn") : GetText("SoloTutoNextBtn"));
  if (slide_ == Slide::TilesFall) Run(PlayTilesFall());
  if (slide_ == Slide::Misspell) hand_.Slide3In();
}

// Repeats until GoToNewSlide stops it. A round takes about 7 seconds: 1.4 + 4 * 0.2 + 0.6 + 4 +
// 0.25.
Routine TutorialControl::PlayTilesFall() {
  FadeIn(text01_).Delay(1);
  while (true) {
    board_.Lift();
    co_await Seconds(1.4f);
    for (const DemoSlot slot : DemoBoard::kFalling) {
      board_.Drop(slot);
      co_await Seconds(0.2f);
    }
    co_await Seconds(0.6f);
    FadeIn(text02_);
    board_.PointOutLimit();
    // Leaves time for the lines, which crawl for 3 * 1.2 = 3.6 seconds.
    co_await Seconds(4);
    board_.Shrink(DemoBoard::kFalling);
    co_await Seconds(0.25f);
  }
}

Routine TutorialControl::PlaySwipe() {
  FadeIn(text01_);
  FadeIn(text02_);
  co_await Seconds(1.5f);
  hand_.PlaySlide2();
}

// The first end of the tutorial leads to a match, later ones to the title screen. The key is saved
// before the match scene is loaded.
Routine TutorialControl::EndTutorial(float delay) {
  co_await Seconds(delay);
  Scenes& scenes = Scenes::Get();
  if (Prefs::HasKey(pref::kTutoEnded)) {
    TitleState::Get().FromMenu = false;
    scenes.Load("titlescreen");
    co_return;
  }
  Prefs::SetInt(pref::kTutoEnded, 1);
  Prefs::Save();
  // The scene loads while the words do, but is activated only when the words are ready.
  scenes.LoadHeld("singleplayerGame");
  while (Data().words.LoadingWords()) co_await Seconds(0.1f);
  scenes.ActivateHeld();
}

}  // namespace tavomi
