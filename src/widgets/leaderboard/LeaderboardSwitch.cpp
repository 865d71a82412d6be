#include "widgets/leaderboard/LeaderboardSwitch.h"

#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/anim/Tween.h"
#include "widgets/Button.h"
#include "widgets/leaderboard/LeaderboardsScript.h"

namespace tavomi {
namespace {

constexpr float kSwapSeconds = 0.15f;
constexpr float kTitleDip = -90;
constexpr float kSelectorX = 130;

/// Hides a group at once when it shows at all.
void MakeTransparent(Object& group) {
  if (group.alpha <= 0.1f) return;
  tween::Cancel(group);
  group.alpha = 0;
  group.SetActive(false);
}

void FadeIn(Object& group, std::function<void()> then) {
  group.SetActive(true);
  tween::Fade(group, 1, kSwapSeconds).Then(std::move(then));
}

}  // namespace

LeaderboardSwitch::LeaderboardSwitch(LeaderboardsScript& board, LeaderboardSource& source)
    : board_(board), source_(source) {
  board_.globalTab.OnClick([this] { RequestLeaderboardData(kGlobal); });
  board_.friendsTab.OnClick([this] { RequestLeaderboardData(kFriends); });
}

void LeaderboardSwitch::PrepareFirstShow() {
  if (shownOnce) return;
  board_.BoardToDisplay = kGlobal;
  board_.LeaderboardsTitle.text = GetText("LeaderboardGlobalTitle");
  board_.Boards.alpha = 1;
  board_.SocialLogin.alpha = 1;
  MakeTransparent(board_.Boards);
  MakeTransparent(board_.SocialLogin);
  plat = kGlobal;
  ShowSelector();
  board_.SetLoading(true);
}

void LeaderboardSwitch::LeaderboardsIn() {
  if (shownOnce) return;
  board_.DataReadyCallback({*this, [this] { LeaderboardDataReady(); }});
  source_.GetGlobalLeaderboard(board_);
  shownOnce = true;
  plat = kGlobal;
}

void LeaderboardSwitch::RequestLeaderboardData(int platform) {
  if (moving) return;
  if (platform == kGlobal && !source_.IsAuthenticated()) {
    source_.SocialSignIn({*this, [this](bool success) { GameServicesSignCallback(success); }});
    return;
  }
  AudioManager::AudioTouch();
  if (plat == platform) return;
  moving = true;
  plat = platform;
  BoardSwapInAnim();
  board_.BoardToDisplay = platform;
}

void LeaderboardSwitch::GameServicesSignCallback(bool success) {
  if (!success) return;
  // The global board that is already shown holds the rows, or the nothing, of before the sign-in: ask again.
  if (plat == kGlobal && !moving) {
    AudioManager::AudioTouch();
    board_.DataReadyCallback({*this, [this] { LeaderboardDataReady(); }});
    board_.SetLoading(true);
    return source_.GetGlobalLeaderboard(board_);
  }
  RequestLeaderboardData(kGlobal);
}

void LeaderboardSwitch::BoardSwapInAnim() {
  board_.DataReadyCallback({*this, [this] { LeaderboardDataReady(); }});
  tween::MoveY(board_.LeaderboardsTitle.GetObject(), kTitleDip, kSwapSeconds)
      .With(Ease::InQuad)
      .Then(*this, [this] { SwapOutAnim(); });
  tween::Fade(board_.Boards, 0, kSwapSeconds);
}

void LeaderboardSwitch::ShowSelector() {
  board_.LeaderboardSelect.position = {plat == kFriends ? -kSelectorX : kSelectorX,
                                       LeaderboardsScript::kSelectorY};
}

void LeaderboardSwitch::SwapOutAnim() {
  ShowSelector();
  if (plat == kFriends) {
    board_.Boards.SetActive(false);
    board_.LeaderboardsTitle.text = GetText("LeaderboardFriendsTitle");
    return GetSocialData();
  }
  MakeTransparent(board_.SocialLogin);
  board_.LeaderboardsTitle.text = GetText("LeaderboardGlobalTitle");
  board_.SetLoading(true);
  MakeTransparent(board_.Boards);
  source_.GetGlobalLeaderboard(board_);
}

void LeaderboardSwitch::GetSocialData() {
  board_.SetSocialLoginScore();
  tween::MoveY(board_.LeaderboardsTitle.GetObject(), 0, kSwapSeconds).With(Ease::OutQuad);
  FadeIn(board_.SocialLogin, [this] { EndSwap(); });
}

void LeaderboardSwitch::LeaderboardDataReady() {
  tween::MoveY(board_.LeaderboardsTitle.GetObject(), 0, kSwapSeconds).With(Ease::OutQuad);
  FadeIn(board_.Boards, [this] { EndSwap(); });
}

}  // namespace tavomi
