/*
 * Runs the scores scene: a panel with a solo and a versus tab, and a leaderboard that waits below
 * and trades places with it. ShowLeaderboards holds MovingLbPanel from the start of such a slide
 * until LeaderboardsIn or LeaderboardsOut ends it, so a second switch cannot start meanwhile. The
 * page asks AnimOut before it leaves; AnimOut first sends an open board down and keeps the page,
 * and lets it go on a later request. ShowingLeaderboards is static and outlives the scene, so
 * OnFirstFrame resets it.
 */
#include "menus/scores/ScoresHandler.h"

#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "menus/scores/ScoreFigures.h"
#include "online/services/GameServicesLink.h"
#include "widgets/Widgets.h"
#include "widgets/leaderboard/LeaderboardSwitch.h"
#include "widgets/leaderboard/LeaderboardsScript.h"
#include "widgets/title/MenuPage.h"

namespace tavomi {
namespace {

constexpr float kShownY = -150, kGoneY = -1568, kLeaderboardsUpY = 1850;
constexpr float kBoardShownY = -100, kBoardHiddenY = -2100;
constexpr float kBannerLift = 2000;
constexpr float kSlideSeconds = 0.5f, kExitSeconds = 0.6f;
constexpr Vec2 kPanelSize{960, 1360};
constexpr float kTabY = 595, kTabWidth = 430;

GameServicesLink& Services() { return GameServicesLink::Instance(); }

}  // namespace

bool ScoresHandler::ShowingLeaderboards = false;

void BuildScoresScene() {
  Object& canvas = CreateScreen();
  // The handler comes first because the page needs it and its AnimOut. PhraseGroup stays null
  // until AddMenuPage returns, so ShowLeaderboards must not slide before that.
  ScoresHandler& scores = canvas.Add<ScoresHandler>();
  scores.PhraseGroup = &AddMenuPage(canvas, GetText("ScoresHeading"), palette::kViolet, scores,
                                    [&scores](bool) { return scores.AnimOut(); });
}

// Members are built in the order of their declaration, so ScoresPopup must stay declared before
// the groups and buttons made inside it, and LeaderboardsGroup before boards. The tabs are centred
// 430 / 2 + 8 = 223 either side of the middle, which leaves a gap of 16.
ScoresHandler::ScoresHandler()
    : ScoresPopup(AddPanel(GetObject(), "ScoresPopup", {0, kGoneY}, kPanelSize)),
      SoloGroup(ScoresPopup.AddChild("SoloGroup")),
      VersusGroup(ScoresPopup.AddChild("VersusGroup")),
      LastBtn(AddButton(ScoresPopup, "SoloTab", {-kTabWidth / 2 - 8, kTabY}, {kTabWidth, 120},
                        GetText("ScoresSoloTab"), pressedBtn)),
      TotalBtn(AddButton(ScoresPopup, "VersusTab", {kTabWidth / 2 + 8, kTabY}, {kTabWidth, 120},
                         GetText("ScoresVersusTab"), notPressedBtn)),
      LowBar(AddBox(ScoresPopup, {-kTabWidth / 2 - 8, kTabY - 70}, {kTabWidth - 40, 8}, palette::kViolet)
                 .GetObject()),
      LeaderboardsGroup(AddLeaderboard(GetObject(), {0, kBoardHiddenY})),
      boards(LeaderboardsGroup.GetObject().Add<LeaderboardSwitch>(LeaderboardsGroup, Services())),
      LeaderboardBtn(AddButton(ScoresPopup, "LeaderboardBtn", {-kTabWidth / 2 - 8, -585}, {kTabWidth, 130},
                               GetText("ScoresLeaderboardsBtn"), palette::kViolet)),
      AchievementsBtn(AddButton(ScoresPopup, "AchievementsBtn", {kTabWidth / 2 + 8, -585}, {kTabWidth, 130},
                                GetText("ScoresAchievementsBtn"), palette::kBlue)) {
  AddSoloFigures(SoloGroup);
  AddVersusFigures(VersusGroup);
  // Matches VisibleArea, which starts at 1, and the pressed paint given to the solo tab.
  VersusGroup.SetActive(false);

  LastBtn.SetIcon(icons::kPerson).OnClick([this] { Release(1); });
  TotalBtn.SetIcon(icons::kCrown).OnClick([this] { Release(2); });
  LeaderboardBtn.SetIcon(icons::kTrophy).OnClick([this] { ShowLeaderboards(true); });
  AchievementsBtn.SetIcon(icons::kStar).OnClick([this] { RequestAchievements(); });
  MakePressable(LeaderboardsGroup.BackArrow, [this] { ShowLeaderboards(false); });
  LeaderboardsGroup.GetObject().SetActive(false);
}

void ScoresHandler::OnFirstFrame() {
  tween::MoveY(ScoresPopup, kShownY, kSlideSeconds).With(Ease::OutQuint);
  AudioManager::PopupIn();
  ShowingLeaderboards = false;
  moving = false;
  if (!Services().GameServicesSupported) {
    LeaderboardBtn.GetObject().SetActive(false);
    AchievementsBtn.GetObject().SetActive(false);
  }
}

PageExit ScoresHandler::AnimOut() {
  if (ShowingLeaderboards) {
    ShowLeaderboards(false);
    return PageExit::Staying(kSlideSeconds);
  }
  // The board is still on its way down, so the page stays and has to be asked again.
  if (MovingLbPanel) return PageExit::Staying(kSlideSeconds);
  tween::MoveY(ScoresPopup, kGoneY, kSlideSeconds).With(Ease::InCubic);
  AudioManager::PopupOut();
  moving = true;
  boards.moving = true;
  // The page leaves after 0.6 s, so the 0.5 s fall ends with 0.1 s to spare.
  return PageExit::Leaving(kExitSeconds);
}

void ScoresHandler::Release(int button) {
  if (!tabsPressable_) return;
  if (button == 1 || button == 2) {
    // The bar and the tabs share ScoresPopup as their parent, so the tab's x can be copied as it
    // is.
    LowBar.position.x = button == 1 ? LastBtn.GetObject().position.x : TotalBtn.GetObject().position.x;
  }
  ChangeArea(button);
  tabsPressable_ = false;
  After("TabsPressable", 0.2f, [this] { tabsPressable_ = true; });
}

void ScoresHandler::ChangeArea(int area) {
  VisibleArea = area;
  AudioManager::AudioTouch();
  SoloGroup.SetActive(area == 1);
  VersusGroup.SetActive(area != 1);
  LastBtn.SetPaint(area == 1 ? pressedBtn : notPressedBtn);
  TotalBtn.SetPaint(area == 1 ? notPressedBtn : pressedBtn);
}

void ScoresHandler::ShowLeaderboards(bool show) {
  persistentTitle* title = persistentTitle::Instance();
  if (MovingLbPanel || !title) return;
  // Once the screen is on its way out, the board stays down.
  if (show && moving) return;
  // Asking again for the state it already has would move the banner another 2000 and leave it out
  // of place.
  if (show == ShowingLeaderboards) return;
  MovingLbPanel = true;
  ShowingLeaderboards = show;
  const auto move = [](Object& object, float y) {
    return tween::MoveY(object, y, kSlideSeconds).With(Ease::InOutCubic);
  };
  Object& board = LeaderboardsGroup.GetObject();
  Object& banner = PhraseGroup->GetObject();
  if (show) {
    AudioManager::PopupIn();
    boards.PrepareFirstShow();
    board.SetActive(true);
    title->SlideAway(true, kSlideSeconds);
    move(ScoresPopup, kLeaderboardsUpY);
    // The banner moves by a distance, not to a fixed height. Its tween is cancelled before its
    // height is read, and the lock keeps the return from starting mid-slide, so +2000 and -2000
    // cancel out.
    tween::Cancel(banner);
    move(banner, banner.position.y + kBannerLift);
    move(board, kBoardShownY).Then(*this, [this] { LeaderboardsIn(); });
  } else {
    AudioManager::PopupOut();
    // LeaderboardsIn switched both off, so they must be on again before they slide back.
    ScoresPopup.SetActive(true);
    banner.SetActive(true);
    title->SlideAway(false, kSlideSeconds);
    move(ScoresPopup, kShownY);
    move(banner, banner.position.y - kBannerLift);
    move(board, kBoardHiddenY).Then(*this, [this] { LeaderboardsOut(); });
  }
}

void ScoresHandler::LeaderboardsIn() {
  boards.LeaderboardsIn();
  MovingLbPanel = false;
  // Switched off only once the slide has ended, or they would vanish mid-move.
  ScoresPopup.SetActive(false);
  PhraseGroup->GetObject().SetActive(false);
}

void ScoresHandler::LeaderboardsOut() {
  MovingLbPanel = false;
  LeaderboardsGroup.GetObject().SetActive(false);
}

void ScoresHandler::RequestAchievements() {
  AudioManager::AudioTouch();
  Services().ShowAchievements();
}

}  // namespace tavomi
