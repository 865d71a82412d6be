#include "menus/scores/ScoresHandler.h"

#include "core/DataControl.h"
#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/draw/Clipper.h"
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
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kPanelSize{960, 1360};
constexpr float kRowWidth = 840, kRowHeight = 96;
constexpr float kTabY = 595, kTabWidth = 430;
// A caption from the row's left edge, its value up to the right one.
constexpr float kCaptionWidth = 500, kCaptionX = (kCaptionWidth - kRowWidth) / 2;
constexpr float kValueWidth = 320, kValueX = (kRowWidth - kValueWidth) / 2;

GameServicesLink& Services() { return GameServicesLink::Instance(); }

/// The record of the current language; none for a language that has never been played.
const LangScoreData* CurrentScores() {
  const TavomiData& profile = Data().profile;
  return Data().langVal == LangCode::English ? &profile.English : profile.FindScores(Data().langVal);
}

const ScoredWord* BestWordOf(int bestType) {
  const LangScoreData* scores = CurrentScores();
  if (!scores) return nullptr;
  switch (bestType) {
    case 1: return &scores->lastSolo.bestWord;
    case 2: return &scores->bestSolo.bestWord;
    case 3: return &scores->lastVersus.bestWord;
    case 4: return &scores->bestVersus.bestWord;
    case 5: return &scores->bestSoloWord;
    case 6: return &scores->bestVersusWord;
    default: return nullptr;
  }
}

/// A caption on the left and its value on the right; returns the value's label.
Label& AddRow(Object& group, float y, const std::string& captionKey, std::string value, bool first = false) {
  Object& row = group.AddChild(captionKey, {0, y}, {kRowWidth, kRowHeight});
  if (!first) AddDivider(row, {0, kRowHeight / 2}, kRowWidth);
  AddLabel(row, {kCaptionX, 0}, {kCaptionWidth, 80}, GetText(captionKey), type::kQuiet.Left());
  return AddLabel(row, {kValueX, 0}, {kValueWidth, 80}, std::move(value), type::kValue.Right());
}

std::string Whole(int value) { return std::to_string(value); }

void AddBestWords(Object& group, float top, int firstType) {
  AddLabel(group, {0, top}, {kRowWidth, 70}, GetText("ScoresBestWords"), type::kHeading.Sized(44));
  const char* captions[] = {"ScoresLastMatch", "ScoresBestMatch", "ScoresAllMatches"};
  const int types[] = {firstType, firstType + 1, firstType == 1 ? 5 : 6};
  for (int i = 0; i < 3; ++i) {
    const float y = top - 90 - kRowHeight * static_cast<float>(i);
    Object& row = group.AddChild(captions[i], {0, y}, {kRowWidth, kRowHeight});
    if (i > 0) AddDivider(row, {0, kRowHeight / 2}, kRowWidth);
    AddLabel(row, {kCaptionX, 0}, {kCaptionWidth, 80}, GetText(captions[i]), type::kQuiet.Left());
    Object& slot = row.AddChild("BestVal", {kValueX, 0}, {kValueWidth, kRowHeight});
    slot.Add<Clipper>();
    slot.AddChild("Label", {}, slot.size).Add<BestValRotation>(types[i]);
  }
}

/// The last and the best solo score, taking turns.
void AddScoreCarousel(Object& group, float y) {
  Object& window = group.AddChild("ScoreCarousel", {0, y}, {kRowWidth, 130});
  AddBox(window, {}, window.size, palette::kWell);
  window.Add<Clipper>();
  const auto item = [&window](const char* name, const std::string& caption, int score) -> Object& {
    Object& shown = window.AddChild(name, {0, 0}, window.size);
    AddLabel(shown, {-170, 0}, {440, 100}, caption, type::kQuiet.Left());
    AddLabel(shown, {230, 0}, {320, 110}, GroupedNumber(score),
             type::kHeading.In(palette::kVioletText).Right());
    return shown;
  };
  const LangScoreData& english = Data().profile.English;
  Object& last = item("LastLocalScore", GetText("ScoresLastScore"), english.lastSolo.score);
  Object& best = item("BestLocalScore", GetText("ScoresBestScore"), english.bestSolo.score);
  best.position.y = -150;
  window.Add<ScoresSmallCarousel>(last, best);
}

}  // namespace

bool ScoresHandler::ShowingLeaderboards = false;

BestValRotation::BestValRotation(int bestType)
    : BestType(bestType), MyTxt(AddLabel(GetObject(), {}, GetObject().size, "-", type::kValue.Right())) {
  // A word that the player typed, shown as it is.
  MyTxt.style.richText = false;
}

void BestValRotation::OnFirstFrame() {
  if (const ScoredWord* word = BestWordOf(BestType)) {
    NumVal = std::to_string(word->points);
    TxtVal = word->text;
  }
  static const std::string kNoWord = "-";
  if (TxtVal.empty()) TxtVal = kNoWord;
  MyTxt.text = TxtVal;
}

void BestValRotation::OnEnable() {
  Every("BestValLoop", 3, 3, [this] { BestValLoop(); });
}

void BestValRotation::BestValLoop() {
  tween::MoveY(MyTxt.GetObject(), 90, 0.2f).With(Ease::OutQuad).Then(*this, [this] { ReturnVal(); });
}

void BestValRotation::ReturnVal() {
  IsNum = !IsNum;
  MyTxt.text = IsNum ? NumVal : TxtVal;
  // It comes back down from where it went.
  tween::MoveY(MyTxt.GetObject(), 0, 0.2f).With(Ease::OutQuad);
}

void ScoresSmallCarousel::Move() {
  constexpr float kSeconds = 0.6f, kAway = 150;
  const bool firstShows = state == 2;
  Obj1.position.y = firstShows ? -kAway : 0;
  Obj2.position.y = firstShows ? 0 : -kAway;
  tween::MoveY(Obj1, firstShows ? 0 : kAway, kSeconds).With(Ease::OutQuint);
  tween::MoveY(Obj2, firstShows ? kAway : 0, kSeconds).With(Ease::OutQuint);
  const float next = state == 0 ? 2 : state == 1 ? 1.5f : 8;
  state = firstShows ? 1 : 2;
  After("Move", next, [this] { Move(); });
}

void BuildScoresScene() {
  Object& canvas = CreateScreen();
  ScoresHandler& scores = canvas.Add<ScoresHandler>();
  scores.PhraseGroup = &AddMenuPage(canvas, GetText("ScoresHeading"), palette::kViolet, scores,
                                    [&scores](bool) { return scores.AnimOut(); });
}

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
  const TavomiData& profile = Data().profile;
  AddScoreCarousel(SoloGroup, 440);
  // Each caption names the value that it shows.
  AddRow(SoloGroup, 320, "ScoresTilesCleared", Whole(profile.TsTiles), true);
  AddRow(SoloGroup, 320 - kRowHeight, "ScoresTrapsDestroyed", Whole(profile.TsTraps));
  AddRow(SoloGroup, 320 - 2 * kRowHeight, "ScoresWordsFound", Whole(profile.TsWords));
  AddRow(SoloGroup, 320 - 3 * kRowHeight, "ScoresBestScore", Whole(profile.English.bestSolo.score));
  AddBestWords(SoloGroup, -80, 1);

  AddRow(VersusGroup, 440, "ScoresVsCoins", Whole(profile.TmScoreB), true);
  AddRow(VersusGroup, 440 - kRowHeight, "ScoresVsTrapsSent", Whole(profile.TmTraps));
  AddRow(VersusGroup, 440 - 2 * kRowHeight, "ScoresVsNetBets", Whole(profile.TmBetB));
  AddRow(VersusGroup, 440 - 3 * kRowHeight, "ScoresVsWins", Whole(profile.Crowns));
  AddRow(VersusGroup, 440 - 4 * kRowHeight, "ScoresVsLosses", Whole(profile.TmLost));
  AddBestWords(VersusGroup, -80, 3);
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
  if (MovingLbPanel) return PageExit::Staying(kSlideSeconds);
  tween::MoveY(ScoresPopup, kGoneY, kSlideSeconds).With(Ease::InCubic);
  AudioManager::PopupOut();
  moving = true;
  boards.moving = true;
  return PageExit::Leaving(kSlideSeconds);
}

void ScoresHandler::Release(int button) {
  if (!tabsPressable_) return;
  if (button == 1 || button == 2) {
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
    tween::Cancel(banner);
    move(banner, banner.position.y + kBannerLift);
    move(board, kBoardShownY).Then(*this, [this] { LeaderboardsIn(); });
  } else {
    AudioManager::PopupOut();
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
