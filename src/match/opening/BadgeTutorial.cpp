/*
 * Leads the player through a scripted badge lesson in which each step starts the next. The first
 * popup gives way to an info button over a copy of the tank badge, the details to a second popup,
 * and then two taps pick the badge and start the game. The popups share tutoLock_, which lets one
 * press through for each slide-in, and the other steps share one hand that points at what to
 * touch. Timers and tween callbacks carry the order, so changing a duration can make steps
 * overlap.
 */
#include "match/opening/BadgeTutorial.h"

#include "board/gameConstructor.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "match/opening/MoreInfoButton.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kPopupSize{900, 480};
constexpr float kBelowY = -1700, kAboveY = 1600;
constexpr float kSlideSeconds = 0.4f;
constexpr float kPulsePeriod = 2.4f;

constexpr Sprite kHand{"lessons/hand"};
constexpr Vec2 kFingertip{0.38f, 0.93f};
constexpr Vec2 kHandAway{0, -1500};
/// From the middle of what it points at, so that it hides little of it.
constexpr Vec2 kHandOffset{36, -24};
constexpr float kHandSeconds = 0.45f;

// The repeating timer goes by the button's name, and SlideOut cancels it by the same name, so each
// popup's button needs its own.
void KeepPulsing(Actor& actor, Object& button, float first, float scale, float swellSeconds) {
  actor.Every(button.name, first, kPulsePeriod, [&button, scale, swellSeconds] {
    tween::Scale(button, scale, swellSeconds).With(Ease::InOutQuart).Then([&button] {
      tween::Scale(button, 1, 0.3f).With(Ease::InOutQuart);
    });
  });
}

}  // namespace

BadgeTutorial::BadgeTutorial(gameConstructor& game, LoadoutScreen& loadout)
    : game_(game),
      loadout_(loadout),
      spots_(loadout.TutorialSpots()),
      dimmer_(AddDimmer(GetObject())),
      first_(AddPopup("BadgeTutoNext", GetText("BadgeTutoPop1Title"), GetText("BadgeTutoPop1Txt"),
                      [this] { BadgeTutoPop1Next(); })),
      second_(AddPopup("BadgeTutoEnd", GetText("BadgeTutoPop2Title"), GetText("BadgeTutoPop2Txt"),
                       [this] { BadgeTutoPopEnd(); })),
      hand_(AddPicture(GetObject(), kHandAway, {190, 228}, kHand).GetObject()) {
  hand_.pivot = kFingertip;
  hand_.z = -1;
  dimmer_.Show(0);
  After(1.2f, [this] { dimmer_.Show(0.4f, 0.4f); });
  After(1.5f, AudioManager::PopupIn);
  // Sets off together with its sound at 1.5 seconds, just before the dimmer reaches its full 0.4
  // at 1.6.
  SlideIn(first_, -669, 1.5f);
  KeepPulsing(*this, first_.button, 3, 1.1f, 0.3f);

  loadout.CardCelebrated.Connect(*this, [this](BadgeId badge) {
    if (fakeTank_ && badge == BadgeId::Tank) tween::Scale(*fakeTank_, 1.1f, 0.1f).PingPong(4);
  });
}

BadgeTutorial::Popup BadgeTutorial::AddPopup(std::string name, std::string title, std::string text,
                                             std::function<void()> next) {
  Object& panel = AddPanel(GetObject(), "Lesson", {0, kBelowY}, kPopupSize, palette::kRaised);
  AddTitlePill(panel, std::move(title), palette::kAmber, 720);
  AddLabel(panel, {0, 58}, {kPopupSize.x - 90, 210}, std::move(text), type::kBody.Sized(42));
  Button& button =
      AddButton(panel, std::move(name), {0, -138}, {440, 130}, GetText("BadgeTutoNextBtn"), palette::kGreen);
  button.OnClick([this, next = std::move(next)] {
    // The first press takes the lock, so a second one during the slide out does nothing. It opens
    // again when the next popup has arrived.
    if (!std::exchange(tutoLock_, true)) next();
  });
  panel.SetActive(false);
  return {panel, button.GetObject()};
}

void BadgeTutorial::SlideIn(const Popup& popup, float y, float delay) {
  popup.panel.SetActive(true);
  tween::MoveY(popup.panel, y, kSlideSeconds).With(Ease::OutCubic).Delay(delay).Then([this] {
    tutoLock_ = false;
  });
}

void BadgeTutorial::SlideOut(const Popup& popup) {
  Cancel(popup.button.name);
  // The popup is captured by reference and read when the slide ends, so it must be a member and
  // not a temporary.
  tween::MoveY(popup.panel, kAboveY, kSlideSeconds).With(Ease::InCubic).Then([&popup] {
    popup.panel.SetActive(false);
  });
}

void BadgeTutorial::BadgeTutoPop1Next() {
  SlideOut(first_);
  After(0.3f, [this] { PutTutoMoreInfoBtn(); });
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_11_Badge_Info_2_Open);
  AudioManager::PopupIn();
}

void BadgeTutorial::PutTutoMoreInfoBtn() {
  // The info button takes the caption's place until BadgeTutoMoreInfo removes it and shows the
  // caption again.
  spots_.caption.SetActive(false);
  fakeTank_ = AddBadgeIcon(GetObject(), {}, BadgeId::Tank, kCardBadgeSize).GetObject();
  fakeTank_->SetWorldPosition(spots_.tankCard.WorldPosition());

  Object& button = GetObject().AddChild("TutoMoreInfo");
  button.SetWorldPosition(spots_.caption.WorldPosition());
  const auto& moreInfo = button.Add<MoreInfoButton>();
  moreInfo.ShowBadge(BadgeId::Tank);
  moreInfo.Clicked().Connect(*this, [this, &button] { BadgeTutoMoreInfo(button); });
  MoveHandTo(button, 0.35f).Then([this] { AnimTutoHand(); });
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_10_Badge_Info_1_Open);
}

void BadgeTutorial::BadgeTutoMoreInfo(Object& button) {
  AudioManager::AudioTouch();
  button.touchable = false;
  After(0.55f, [this, &button] {
    // Ends the repeated tapping of AnimTutoHand, which would otherwise go on while the hand is
    // away.
    tween::Cancel(hand_);
    hand_.position = kHandAway;
    button.Destroy();
    fakeTank_->Destroy();
    spots_.caption.SetActive(true);
  });

  const Callback<void()> closed(*this, [this] {
    SlideIn(second_, -435, 0.6f);
    KeepPulsing(*this, second_.button, kPulsePeriod, 1.15f, 0.25f);
  });
  loadout_.ShowMoreInfoTankTuto(closed);
}

void BadgeTutorial::BadgeTutoPopEnd() {
  game_.state.WillShowBadgeTutoPop = true;
  SlideOut(second_);
  AudioManager::PopupOut();
  // Lets the popup slide out fully before the hand asks for the tap.
  After(kSlideSeconds, [this] {
    dimmer_.Show(0, 0.4f);
    AskForTap(spots_.tankCard, "TutoTank", [this] { SelectBadgeOnTutoPressed(); });
  });
}

void BadgeTutorial::SelectBadgeOnTutoPressed() {
  loadout_.EquipTutorialTank();
  AskForTap(spots_.doneButton, "TutoPlay", [this] { OnTutoPlayBtnPressed(); });
}

void BadgeTutorial::OnTutoPlayBtnPressed() {
  AudioManager::AudioTouch();
  AnalyticsManager::LogEvent(Event::Interactive_Tuto_12_Badge_Game_Start);
  loadout_.doneSelecting();
  tween::Cancel(hand_);
  tween::Move(hand_, kHandAway, kHandSeconds).With(Ease::InCubic);
  // The hand needs 0.45 seconds to leave, so it is gone before the lesson is destroyed.
  GetObject().DestroyAfter(1);
}

// Lays a button of the control's size over it, to take the press in its stead. The button becomes
// active when the hand arrives, 0.65 + 0.45 = 1.1 seconds later.
void BadgeTutorial::AskForTap(const Object& control, std::string name, std::function<void()> action) {
  Object& button = GetObject().AddChild(std::move(name), {}, control.size);
  button.SetWorldPosition(control.WorldPosition());
  BlockTouches(button);
  MakePressable(button, [&button, action = std::move(action)] {
    // Put away before the action runs, so that the tap counts once.
    button.SetActive(false);
    action();
  });
  button.SetActive(false);
  MoveHandTo(button, 0.65f).Then([this, &button] {
    button.SetActive(true);
    AnimTutoHand();
  });
}

// Cancelling may catch the hand in mid-tap, so its scale is set back to 1. The target's position
// is used as it stands, so it must have the same parent as the hand.
Tween BadgeTutorial::MoveHandTo(const Object& sibling, float delay) {
  tween::Cancel(hand_);
  hand_.scale = Vec2(1);
  return tween::Move(hand_, sibling.position + kHandOffset, kHandSeconds).With(Ease::OutCubic).Delay(delay);
}

void BadgeTutorial::AnimTutoHand() {
  // Each round starts the next, so this goes on until a tween::Cancel on hand_ breaks the chain.
  tween::Scale(hand_, 0.95f, 0.15f).With(Ease::InOutCubic).Delay(1.4f).PingPong(2).Then([this] {
    AnimTutoHand();
  });
}

void BadgeTutorial::HideAllObjects() {
  // Taken so that no popup button acts while everything leaves.
  tutoLock_ = true;
  for (Object* object : {&first_.panel, &second_.panel, &hand_}) {
    tween::Cancel(*object);
    tween::MoveY(*object, kBelowY, kSlideSeconds).With(Ease::InCubic);
  }
  tween::Fade(GetObject(), 0, kSlideSeconds);
  GetObject().touchable = false;
}

}  // namespace tavomi
