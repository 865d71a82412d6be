#include "versus/lobby/base/FriendsDrawer.h"

#include "core/analytics/AnalyticsManager.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kStripSize{400, 120};
constexpr float kStripShownX = 420, kStripHiddenX = 750, kStripY = 720;

void LogPanel(ActionType action) {
  AnalyticsManager::LogEvent(Event::Set_Friends_Panel, {{EventProperty::Action, action}});
}

}  // namespace

FriendsDrawer::FriendsDrawer(LobbyPanels& lobby)
    : lobby_(lobby),
      popup_(lobby, lobby.canvas.AddChild("FriendsListPanel").Stretch(), {.away = {-1450, 0}}),
      strip_(AddBox(lobby.canvas, {kStripHiddenX, kStripY}, kStripSize, palette::kGreen, kFullyRound)),
      stripIcon_(AddIcon(strip_.GetObject(), {-30, 0}, 64, icons::kCheck, palette::kOnAccent)) {
  AddIcon(strip_.GetObject(), {-120, 0}, 72, icons::kFriends, palette::kOnAccent);
  strip_.GetObject().SetActive(false);
}

void FriendsDrawer::ShowFriendsPanel(bool overrideInteract) {
  if (lobby_.MatchmakingUp() || !lobby_.TakeLock(overrideInteract)) return;
  lobby_.HideAccountSettings();
  popup_.SlideIn();
  LogPanel(ActionType::Open);
}

void FriendsDrawer::HideFriendsPanel(bool overrideInteract) {
  if (!IsUp() || !lobby_.TakeLock(overrideInteract)) return;
  popup_.SlideOut([this] { contents->FriendsPanelHidden(); });
  LogPanel(ActionType::Close);
}

void FriendsDrawer::AddFriendShowCandyBar(bool red) {
  Object& strip = strip_.GetObject();
  Skin(strip_, red ? palette::kRed : palette::kGreen);
  stripIcon_.SetSprite(red ? icons::kClose : icons::kCheck);
  strip.SetActive(true);
  strip.BringToFront();
  tween::Cancel(strip);
  tween::MoveX(strip, kStripShownX, LobbyScreen::kAnimTime).With(Ease::OutCubic);
}

void FriendsDrawer::AddFriendHideCandybar() {
  Object& strip = strip_.GetObject();
  tween::Cancel(strip);
  tween::MoveX(strip, kStripHiddenX, LobbyScreen::kAnimTime).With(Ease::InCubic).Then([&strip] {
    strip.SetActive(false);
  });
}

}  // namespace tavomi
