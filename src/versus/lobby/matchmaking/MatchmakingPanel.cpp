#include "versus/lobby/matchmaking/MatchmakingPanel.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/draw/Clipper.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "versus/lobby/VersusMenuManager.h"
#include "versus/lobby/matchmaking/SearchWaves.h"
#include "versus/lobby/matchmaking/WaitingDots.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kSmallHeight = 600, kBigHeight = 940, kResizeSeconds = 0.2f;
constexpr Vec2 kStatusSize{840, 220};
constexpr float kStatusY = 75, kStatusSlideSeconds = 0.1f;
constexpr float kButtonsY = 125, kButtonHeight = 150;

constexpr float kHandshakeDelay = 0.5f;
constexpr float kAcceptTimeoutSeconds = 10;
constexpr float kAcceptLockSeconds = 0.4f;
constexpr float kPulsePeriod = 2;

constexpr char kSlideIn[] = "SlideIn", kHandshake[] = "DelayedHandshakeCo",
               kAcceptTimeout[] = "SendAcceptMsjTimeout", kPulse[] = "AnimMatchBtn";

Label& AddStatus(Object& panel) {
  Object& slot = panel.AddChild("Status", {0, kStatusY}, kStatusSize);
  slot.Add<Clipper>();
  return AddLabel(slot, {}, kStatusSize, "", type::kValue);
}

Button& AtBottom(Button& button, VersusMenuManager& lobby, LobbyButton code) {
  button.GetObject().Anchor({0.5f, 0});
  return MultiplayerButtons::Bind(button, lobby, code);
}

}  // namespace

MatchmakingPanel::MatchmakingPanel(VersusMenuManager& lobby)
    : lobby_(lobby),
      popup_(lobby, AddPanel(lobby.canvas, "StatusPop", {0, -60}, {LobbyScreen::kPanelWidth, kSmallHeight}),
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

bool MatchmakingPanel::Matching() const { return LobbyFlags::Get().IsMatchmaking || progress_.handShaking; }

// Opening.

void MatchmakingPanel::OpenForQuickmatch() {
  Open({}, TextKey("QuickMatchTitle"), 0);
  SetStatus("");
}

void MatchmakingPanel::CallFriendsCo(bool waitingForFriend, float delay) {
  lobby_.friends.HideFriendsPanel(/*overrideInteract=*/true);
  Open({.onFriendmatch = true, .waitingForFriend = waitingForFriend}, TextKey("FriendMatchTitle"), delay);
  SetStatus(GetText("FriendMatchSearching"));
}

void MatchmakingPanel::Open(Progress progress, std::string_view titleKey, float delay) {
  progress_ = progress;
  LobbyFlags::Get().IsMatchmaking = true;
  LobbyFlags::Get().canSearchAgain = false;
  CancelCalls();
  card_.Hide();
  addOpponent_.Reset();
  title_.text = GetText(titleKey);
  SetButton(TextKey("VsWaitBtn"), /*ready=*/false);
  SetSmallMatchPanel(true, /*noAnim=*/true);
  waves_.SetActive(!progress.onFriendmatch);
  dots_.SetActive(progress.onFriendmatch);

  lobby_.account.settings.Hide();
  lobby_.CanInteract = false;
  delay > 0 ? After(kSlideIn, delay, [this] { popup_.SlideIn(); }) : popup_.SlideIn();
}

void MatchmakingPanel::OpLeftEarly(EarlyEnd end) {
  // An accepted invitation has brought the player here, and matters more.
  if (Matching()) return;
  switch (end) {
    case EarlyEnd::OpponentLeft: ShowEnd(TextKey("OpRanAway"), TextKey("Ok")); break;
    case EarlyEnd::ILeft: ShowEnd(TextKey("IRanAway"), TextKey("YesCaps")); break;
    case EarlyEnd::ConnectionLost: ShowEnd(TextKey("MatchFailedDesc"), TextKey("Ok")); break;
  }
  popup_.SlideIn();
  StartPulse();
}

// The handshake.

void MatchmakingPanel::DelayedHandshake() {
  LobbyFlags::Get().IsMatchmaking = false;
  progress_.handShaking = true;
  progress_.waitingForFriend = false;
  After(kHandshake, kHandshakeDelay, [this] {
    progress_.sentHandshake = true;
    MultiplayerController::Instance().outbox.SendHandshake();
  });
}

void MatchmakingPanel::GetOpHandshake(const Handshake& opponent) {
  if (!Matching() || progress_.cancelling || std::exchange(progress_.gotHandshake, true)) return;
  SetButton(TextKey("VsBattleBtn"), /*ready=*/true);
  waves_.SetActive(false);
  dots_.SetActive(false);
  card_.Show(opponent);
  SetSmallMatchPanel(false);

  const std::string text = opponent.name + "\n<sprite=0> <size=58> " + GroupedNumber(opponent.coins);
  tween::MoveY(status_.GetObject(), -kStatusSize.y, kStatusSlideSeconds)
      .With(Ease::InQuad)
      .Then([this, text] {
        status_.text = text;
        tween::MoveY(status_.GetObject(), 0, kStatusSlideSeconds).With(Ease::OutQuad);
      });
}

void MatchmakingPanel::ShowAddCurOpponentAsFriendButton() {
  if (progress_.handShaking && progress_.onFriendmatch) addOpponent_.Show();
}

void MatchmakingPanel::AcceptPressed() {
  if (progress_.failed) return HideMatchmakingPanel();
  const bool introduced = progress_.handShaking && progress_.sentHandshake && progress_.gotHandshake;
  if (!introduced || progress_.cancelling || std::exchange(progress_.sentAccept, true)) return;

  lobby_.CanInteract = false;
  lobby_.CanInteractAgain(kAcceptLockSeconds);
  SetButton(TextKey("WaitingMatch"), /*ready=*/false);
  After(kAcceptTimeout, kAcceptTimeoutSeconds, [this] {
    // The failure first, or the room's own answer would blame the opponent.
    MatchmakingFailed();
    LeaveRoom();
    MultiplayerController::Instance().cancellingMatch = false;
  });
  MultiplayerController::Instance().AcceptMatch({*this, [this] { Cancel(kAcceptTimeout); }});
}

// Cancelling and failing.

void MatchmakingPanel::CancelPressed() {
  if (progress_.failed) return HideMatchmakingPanel();
  if (progress_.cancelling || !Matching()) return;
  SetStatus(GetText("CancellingMatch"));
  waves_.SetActive(false);
  dots_.SetActive(true);
  lobby_.CanInteract = false;
  progress_.cancelling = true;
  LeaveRoom();
}

void MatchmakingPanel::OnPause(bool paused) {
  if (!Matching()) return;
  if (!paused) return card_.Hide();
  if (!std::exchange(progress_.cancelling, true)) LeaveRoom();
}

void MatchmakingPanel::LeaveRoom() {
  MultiplayerController::Instance().cancellingMatch = true;
  progress_.onFriendmatch ? BackendFriendMatch::Instance().CancelMatchMaking()
                          : BackendManager::Instance().quickMatch.CancelMatchMaking();
}

void MatchmakingPanel::MatchmakingFailed() {
  if (!Matching()) return;
  EndMatching();
  ShowEnd(TextKey("MatchFailedDesc"), TextKey("Ok"));
}

void MatchmakingPanel::CancelMatchConfirm() {
  if (!Matching()) return;
  EndMatching();
  if (!progress_.cancelling) {
    ShowEnd(progress_.waitingForFriend ? TextKey("InvitationRejectedTxt") : TextKey("OpRanAway"),
            TextKey("Ok"));
    return StartPulse();
  }
  using enum Taxonomy::MatchType;
  AnalyticsManager::LogEvent(Event::Vs_Matchmaking_Finished,
                             {{EventProperty::Match_Type, progress_.onFriendmatch ? Friendmatch : Quickmatch},
                              {EventProperty::Status, ActionType::Cancelled}});
  HideMatchmakingPanel();
}

void MatchmakingPanel::EndMatching() {
  progress_.handShaking = false;
  LobbyFlags::Get().IsMatchmaking = false;
  LobbyFlags::Get().canSearchAgain = true;
  MultiplayerController::Instance().cancellingMatch = false;
  Cancel(kHandshake);
  Cancel(kAcceptTimeout);
  waves_.SetActive(false);
  dots_.SetActive(false);
  card_.Hide();
  addOpponent_.Reset();
}

void MatchmakingPanel::ShowEnd(std::string_view statusKey, std::string_view buttonKey) {
  progress_.failed = true;
  lobby_.CanInteract = true;
  SetStatus(GetText(statusKey));
  SetButton(buttonKey, /*ready=*/true);
  SetSmallMatchPanel(true);
}

void MatchmakingPanel::HideMatchmakingPanel() {
  CancelCalls();
  popup_.SlideOut();
}

// The look.

void MatchmakingPanel::SetStatus(std::string text) {
  tween::Cancel(status_.GetObject());
  status_.GetObject().position.y = 0;
  status_.text = std::move(text);
}

void MatchmakingPanel::SetButton(std::string_view key, bool ready) {
  mainButton_.SetText(GetText(key)).SetPaint(ready ? Paint(palette::kGreen) : palette::kRaised);
}

void MatchmakingPanel::SetSmallMatchPanel(bool small, bool noAnim) {
  const Vec2 size(LobbyScreen::kPanelWidth, small ? kSmallHeight : kBigHeight);
  height_.Cancel();
  if (noAnim) {
    popup_.panel.size = size;
  } else {
    height_ = tween::Resize(popup_.panel, size, kResizeSeconds).With(Ease::InCubic);
  }
}

void MatchmakingPanel::StartPulse() {
  Every(kPulse, kPulsePeriod, kPulsePeriod, [&caption = mainButton_.Caption().GetObject()] {
    tween::Scale(caption, 1.2f, 0.25f).With(Ease::InOutQuart).Then([&caption] {
      tween::Scale(caption, 1, 0.3f).With(Ease::InOutQuart);
    });
  });
}

}  // namespace tavomi
