/*
 * Builds the matchmaking popup and switches its parts between four looks: searching, opponent
 * found, cancelling and ended. Reset has to come first for each search, as it drops the delayed
 * calls and animations of the last one and sets the small panel without a transition. ShowCard
 * then enlarges the panel and swaps the status text, and ShowEnd shrinks it again. Status text and
 * panel height may still be moving when the next look is asked for, so their setters stop the
 * running tween first.
 */
#include "versus/lobby/matchmaking/MatchmakingView.h"

#include "engine/draw/Clipper.h"
#include "online/versus/VersusMessages.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "versus/lobby/matchmaking/SearchWaves.h"
#include "versus/lobby/matchmaking/WaitingDots.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kSmallHeight = 600, kBigHeight = 940, kResizeSeconds = 0.2f;
constexpr Vec2 kStatusSize{840, 220};
constexpr float kStatusY = 75, kStatusSlideSeconds = 0.1f;
constexpr float kButtonsY = 125, kButtonHeight = 150;
constexpr float kPulsePeriod = 2;

constexpr char kSlideIn[] = "SlideIn", kPulse[] = "AnimMatchBtn";

Label& AddStatus(Object& panel) {
  Object& slot = panel.AddChild("Status", {0, kStatusY}, kStatusSize);
  // The clipper bounds the label to its slot, so ShowCard can change the text out of sight by
  // moving it a full slot height, 220.
  slot.Add<Clipper>();
  return AddLabel(slot, {}, kStatusSize, "", type::kValue);
}

Button& AtBottom(Button& button, LobbyPanels& lobby, LobbyButton code) {
  button.GetObject().Anchor({0.5f, 0});
  return MultiplayerButtons::Bind(button, lobby, code);
}

}  // namespace

// The popup is built first because the other parts are children of its panel.
MatchmakingView::MatchmakingView(LobbyPanels& lobby)
    : popup_(lobby, AddPanel(lobby.canvas, "StatusPop", {0, -60}, {LobbyScreen::kPanelWidth, kSmallHeight}),
             {.in = Ease::OutQuad, .out = Ease::OutQuad, .coversPanels = true}),
      title_(AddTitlePill(popup_.panel, GetText("MenuBtnVersus"), palette::kBlue, 680)),
      status_(AddStatus(popup_.panel)),
      waves_(AddSearchWaves(popup_.panel, {0, kStatusY})),
      dots_(AddWaitingDots(popup_.panel, {0, -40})),
      card_(popup_.panel),
      mainButton_(AtBottom(AddButton(popup_.panel, "StatusPopBtn", {90, kButtonsY}, {670, kButtonHeight}, ""),
                           lobby, LobbyButton::Accept)),
      addOpponent_(lobby, popup_.panel) {
  AtBottom(AddIconButton(popup_.panel, "CancelMatch", {-350, kButtonsY}, Vec2(kButtonHeight), icons::kClose,
                         palette::kRed),
           lobby, LobbyButton::Cancel);
}

void MatchmakingView::Reset(std::string_view titleKey, bool friendMatch) {
  // Stops the pulse and a slide that is still held back, both of which belong to the previous use
  // of the popup.
  CancelCalls();
  card_.Hide();
  addOpponent_.Reset();
  title_.text = GetText(titleKey);
  SetButton(TextKey("VsWaitBtn"), /*ready=*/false);
  SetSmallMatchPanel(true, /*noAnim=*/true);
  waves_.SetActive(!friendMatch);
  dots_.SetActive(friendMatch);
}

void MatchmakingView::SlideIn(float delay) {
  delay > 0 ? After(kSlideIn, delay, [this] { popup_.SlideIn(); }) : popup_.SlideIn();
}

void MatchmakingView::SlideOut() {
  // Without this a delayed SlideIn could bring the popup back after it was closed.
  CancelCalls();
  popup_.SlideOut();
}

void MatchmakingView::SetStatus(std::string text) {
  // Stops a swap begun by ShowCard, which would otherwise put the opponent's name over the new
  // text. The label may be caught halfway, hence the reset of its position.
  tween::Cancel(status_.GetObject());
  status_.GetObject().position.y = 0;
  status_.text = std::move(text);
}

void MatchmakingView::SetButton(std::string_view key, bool ready) {
  mainButton_.SetText(GetText(key)).SetPaint(ready ? Paint(palette::kGreen) : palette::kRaised);
}

void MatchmakingView::ShowCard(const Handshake& opponent) {
  SetButton(TextKey("VsBattleBtn"), /*ready=*/true);
  waves_.SetActive(false);
  dots_.SetActive(false);
  card_.Show(opponent);
  SetSmallMatchPanel(false);

  const std::string text = opponent.name + "\n<sprite=0> <size=58> " + GroupedNumber(opponent.coins);
  // The old text leaves in 0.1 seconds, is replaced while hidden and returns in another 0.1. The
  // lambda holds its own copy of the text, since it runs after this method has returned.
  tween::MoveY(status_.GetObject(), -kStatusSize.y, kStatusSlideSeconds)
      .With(Ease::InQuad)
      .Then([this, text] {
        status_.text = text;
        tween::MoveY(status_.GetObject(), 0, kStatusSlideSeconds).With(Ease::OutQuad);
      });
}

void MatchmakingView::ShowCancelling() {
  SetStatus(GetText("CancellingMatch"));
  waves_.SetActive(false);
  // A quick match gets the dots here too, although its search shows the waves.
  dots_.SetActive(true);
}

void MatchmakingView::ClearSearch() {
  waves_.SetActive(false);
  dots_.SetActive(false);
  card_.Hide();
  // Also makes a friend request that is still running end without touching the button.
  addOpponent_.Reset();
}

void MatchmakingView::ShowEnd(std::string_view statusKey, std::string_view buttonKey) {
  SetStatus(GetText(statusKey));
  SetButton(buttonKey, /*ready=*/true);
  SetSmallMatchPanel(true);
}

void MatchmakingView::SetSmallMatchPanel(bool small, bool noAnim) {
  const Vec2 size(LobbyScreen::kPanelWidth, small ? kSmallHeight : kBigHeight);
  // A resize still under way would go on changing the panel after the direct assignment below, or
  // compete with the new one.
  height_.Cancel();
  if (noAnim) {
    popup_.panel.size = size;
  } else {
    height_ = tween::Resize(popup_.panel, size, kResizeSeconds).With(Ease::InCubic);
  }
}

void MatchmakingView::StartPulse() {
  // Starts after two seconds and repeats every two. Growing and shrinking take 0.25 + 0.3 = 0.55
  // seconds, so one beat is over before the next. Reset and SlideOut end it through CancelCalls.
  Every(kPulse, kPulsePeriod, kPulsePeriod, [&caption = mainButton_.Caption().GetObject()] {
    tween::Scale(caption, 1.2f, 0.25f).With(Ease::InOutQuart).Then([&caption] {
      tween::Scale(caption, 1, 0.3f).With(Ease::InOutQuart);
    });
  });
}

}  // namespace tavomi
