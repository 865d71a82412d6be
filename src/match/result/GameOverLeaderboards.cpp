/*
 * Swaps the result panel and the leaderboard by sliding both vertically at the same time.
 * `MovingLbPanel` blocks new requests during a slide, and the callbacks at the end of each slide
 * release it and switch off whatever has left the screen.
 */
#include "match/result/GameOverLeaderboards.h"

#include "core/audio/AudioManager.h"
#include "match/result/ResultPanel.h"
#include "online/services/GameServicesLink.h"
#include "widgets/Widgets.h"
#include "widgets/leaderboard/LeaderboardSwitch.h"
#include "widgets/leaderboard/LeaderboardsScript.h"

namespace tavomi {
namespace {

constexpr float kBoardShownY = -100, kBoardHiddenY = -2100;
/// The result goes up as far as the board comes.
constexpr float kResultUpY = 2015;
constexpr float kSlideSeconds = 0.5f;

}  // namespace

GameOverLeaderboards::GameOverLeaderboards(ResultPanel& panel, std::function<bool()> readyToGo)
    : LeaderboardsGroup(AddLeaderboard(panel.screen, {0, kBoardHiddenY})),
      boards(LeaderboardsGroup.GetObject().Add<LeaderboardSwitch>(LeaderboardsGroup,
                                                                  GameServicesLink::Instance())),
      panel_(panel),
      readyToGo_(std::move(readyToGo)) {
  LeaderboardsGroup.GetObject().SetActive(false);
  AddIconButton(panel.SocialBtns, "LeaderboardBtn", {}, panel.SocialBtns.size, icons::kTrophy,
                palette::kViolet)
      .OnClick([this] { ShowLeaderboards(true); });
  MakePressable(LeaderboardsGroup.BackArrow, [this] { ShowLeaderboards(false); });
  // Without game services the whole group goes, not just the button added above.
  if (!GameServicesLink::Instance().GameServicesSupported) panel.SocialBtns.SetActive(false);
}

void GameOverLeaderboards::ShowLeaderboards(bool show) {
  // Closing has to pass these tests as well, so a request made during a slide is dropped, not
  // queued.
  if (MovingLbPanel || !readyToGo_() || show == ShowingLeaderboards) return;
  MovingLbPanel = true;
  // Set in both directions: the board still counts as showing while it slides out, until
  // `LeaderboardsOut` clears this.
  ShowingLeaderboards = true;
  Object& board = LeaderboardsGroup.GetObject();
  const auto move = [](Object& object, float y) {
    return tween::MoveY(object, y, kSlideSeconds).With(Ease::InOutCubic);
  };
  if (show) {
    AudioManager::PopupIn();
    boards.PrepareFirstShow();
    board.SetActive(true);
    move(panel_.LostGroup, kResultUpY);
    move(board, kBoardShownY).Then(*this, [this] { LeaderboardsIn(); });
  } else {
    AudioManager::PopupOut();
    // `LeaderboardsIn` switched the result off, so it must be active again before it slides back
    // into view.
    panel_.LostGroup.SetActive(true);
    move(panel_.LostGroup, 0);
    move(board, kBoardHiddenY).Then(*this, [this] { LeaderboardsOut(); });
  }
}

// The answer says whether the board was up, not whether it began to close: during a slide the call
// below does nothing, yet this returns true.
bool GameOverLeaderboards::Hide() {
  if (!ShowingLeaderboards) return false;
  ShowLeaderboards(false);
  return true;
}

void GameOverLeaderboards::LeaderboardsIn() {
  boards.LeaderboardsIn();
  MovingLbPanel = false;
  // Only now, since the result is still seen moving away during the slide.
  panel_.LostGroup.SetActive(false);
}

void GameOverLeaderboards::LeaderboardsOut() {
  MovingLbPanel = false;
  LeaderboardsGroup.GetObject().SetActive(false);
  ShowingLeaderboards = false;
}

}  // namespace tavomi
