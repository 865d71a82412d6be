#include "widgets/leaderboard/LeaderboardsScript.h"

#include <fmt/format.h>

#include "core/profile/DataControl.h"
#include "platform/CrashReporter.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Paint kSilver{Color::Hex(0xc3ccd8)};
constexpr Paint kBronze{Color::Hex(0xd69a6a)};
constexpr Paint kMedalPaints[] = {palette::kGold, kSilver, kBronze};
/// The player's own bar lies under the row's texts.
constexpr Paint kMyBarPaint{palette::kGreen.WithAlpha(0.45f)};
constexpr Paint kRowPaint = palette::kWell;
constexpr float kPlaceX = -445;
constexpr float kNameSmallest = 20;
constexpr float kArrowRestY = 880, kArrowTopY = 927;
/// The rows sit this far above the board's middle, to leave room for the tabs.
constexpr float kBoardsY = 110;

Label& AddRowText(Object& row, float x, float width, std::string text, const TypeStyle& style) {
  Label& label = AddLabel(row, {x, 0}, {width, LeaderboardsScript::kBarSize.y}, std::move(text), style);
  // Other players chose these names: never markup.
  label.style.richText = false;
  return label;
}

}  // namespace

std::string ApproximateRank(std::int64_t rank) {
  if (rank > 30'000'000) return "~50m";
  if (rank > 3'000'000) return "~5m";
  if (rank > 300'000) return "~500k";
  if (rank > 30'000) return "~50k";
  if (rank > 3'000) return "~5k";
  if (rank >= 1'000) return "~2k";
  return std::to_string(rank);
}

void ScoresLoading::OnEnable() {
  Every("Bite", 0.3f, 0.3f, [this] {
    if (!open_) open_ = MyImg.GetSprite();
    bite = !bite;
    MyImg.SetSprite(bite ? close_ : open_);
  });
}

float LeaderboardsScript::RowY(int row) {
  constexpr float kTopPitch = 100;
  if (row <= 3) return 30 + kTopPitch * static_cast<float>(4 - row);
  return 30 - 83 * static_cast<float>(row - 4);
}

LeaderboardsScript::LeaderboardsScript()
    : Boards(GetObject().AddChild("Boards", {0, kBoardsY})),
      SocialLogin(GetObject().AddChild("SocialLogin", {0, kBoardsY})),
      TitleGroup(GetObject().AddChild("TitleGroup", {0, 560}, {900, 110})),
      LeaderboardsTitle(
          AddLabel(TitleGroup, {}, {900, 110}, GetText("LeaderboardGlobalTitle"), type::kTitle)),
      LeaderboardSelect(AddBox(GetObject(), {130, kSelectorY}, {250, 120}, palette::kGreen).GetObject()),
      globalTab(AddIconButton(GetObject(), "GlobalBoard", {130, kSelectorY}, {230, 110}, icons::kGlobe)),
      friendsTab(AddIconButton(GetObject(), "FriendsBoard", {-130, kSelectorY}, {230, 110}, icons::kFriends)),
      BackArrow(AddIcon(GetObject(), {0, kArrowRestY}, 90, icons::kArrowDown).GetObject()),
      pos11(AddLabel(Boards, {kPlaceX, RowY(11)}, {100, kBarSize.y}, "11", type::kValue.Sized(36))),
      MyBar(AddBox(Boards, {kBarX, RowY(4)}, kBarSize, kMyBarPaint).GetObject()),
      RedBar(AddBox(Boards, {kPlaceX, RowY(11)}, {110, kBarSize.y}, palette::kRed).GetObject()),
      ChompLoad(AddPicture(GetObject(), {0, 120}, {160, 160}, {"badges/effects/chomp-open"}).GetObject()),
      LonelyBarScore(AddLabel(SocialLogin, {kBarX + 250, RowY(4)}, {220, kBarSize.y}, "0",
                              type::kValue.Sized(38).Right())) {
  for (int place = 1; place <= 3; ++place)
    topBars[static_cast<std::size_t>(place - 1)] =
        &AddBox(Boards, {kBarX, RowY(place)}, kBarSize, kMedalPaints[place - 1]).GetObject();
  MyBar.SetActive(false);
  RedBar.SetActive(false);
  std::vector<Object*> wells;
  for (int row = 1; row <= kRows; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    Object& line = Boards.AddChild(fmt::format("Row{}", row), {kBarX, RowY(row)}, kBarSize);
    const bool medal = row <= 3;
    if (!medal) wells.push_back(&AddBox(Boards, {kBarX, RowY(row)}, kBarSize, kRowPaint).GetObject());
    const TypeStyle style = medal ? type::kValue.Sized(38).In(palette::kOnAccent) : type::kValue.Sized(38);
    // A long name stays on its one line, smaller.
    names[index] = &AddRowText(line, -80, 520, DefaultVal, style.Left()).NoWrap().ShrinkTo(kNameSmallest);
    scores[index] = &AddRowText(line, 250, 220, DefaultVal, style.Right());
    if (row < kRows) {
      AddLabel(Boards, {kPlaceX, RowY(row)}, {100, kBarSize.y}, std::to_string(row),
               type::kValue.Sized(36).In(medal ? palette::kText : palette::kQuietText));
    }
  }
  // Bars under the rows, the place of row 11 over its red chip.
  MyBar.SetSiblingIndex(0);
  for (Object* bar : topBars) bar->SetSiblingIndex(0);
  for (Object* well : wells) well->SetSiblingIndex(0);
  const int last = static_cast<int>(Boards.Children().size()) - 1;
  RedBar.SetSiblingIndex(last);
  pos11.GetObject().SetSiblingIndex(last);

  // The lone bar of the friends board.
  AddBox(SocialLogin, {kBarX, RowY(4)}, kBarSize, kMyBarPaint).GetObject().SetSiblingIndex(0);
  AddLabel(SocialLogin, {kPlaceX, RowY(4)}, {100, kBarSize.y}, "1", type::kValue.Sized(36));
  AddLabel(SocialLogin, {-100, RowY(4)}, {480, kBarSize.y}, GetText("BetMe"), type::kValue.Sized(38).Left());
  AddLabel(SocialLogin, {0, RowY(2)}, {840, 200}, GetText("LeaderboardFriendsNote"), type::kQuiet);
  AddIcon(SocialLogin, {0, RowY(7)}, 150, icons::kFriends, palette::kQuietText);
  SocialLogin.SetActive(false);

  ChompLoad.Add<ScoresLoading>(*ChompLoad.Get<Image>());
  ChompLoad.SetActive(false);
  LeaderboardSelect.SetSiblingIndex(0);
}

void LeaderboardsScript::OnEnable() {
  BackArrowStartPos = BackArrow.position;
  BackArrowTween = tween::MoveY(BackArrow, kArrowTopY, 0.3f).With(Ease::InOutQuad).PingPong();
}

void LeaderboardsScript::OnDisable() {
  BackArrowTween.Cancel();
  BackArrow.position = BackArrowStartPos;
}

void LeaderboardsScript::SetLoading(bool load) { ChompLoad.SetActive(load); }

void LeaderboardsScript::SetSocialLoginScore() {
  LonelyBarScore.text = GroupedNumber(Data().results.GetBestScore(ScoreMode::Solo));
  SetLoading(false);
}

void LeaderboardsScript::FillRows(const std::vector<LeaderboardData>& data, int count) {
  for (int row = 1; row <= kRows; ++row) {
    const auto index = static_cast<std::size_t>(row - 1);
    const bool filled = row <= count && index < data.size();
    names[index]->text = filled ? data[index].name : DefaultVal;
    scores[index]->text = filled ? GroupedNumber(data[index].score) : DefaultVal;
  }
}

void LeaderboardsScript::GetGlobalLeaderboard(const std::vector<LeaderboardData>& Data, int rank, int score) {
  if (BoardToDisplay != 1) return;
  SetLoading(false);
  if (rank > kRows) {
    FillRows(Data, kRows - 1);
    scores[kRows - 1]->text = GroupedNumber(score);
    PlaceMyBar(kRows);
    pos11.text = ApproximateRank(rank);
    RedBar.SetActive(true);
  } else {
    FillRows(Data, kRows);
    PlaceMyBar(rank);
    pos11.text = "11";
    RedBar.SetActive(false);
  }
  if (rank > 0) names[static_cast<std::size_t>(std::min(rank, kRows) - 1)]->text = GetText("BetMe");
  DelegateCallback.CallOnce();
}

void LeaderboardsScript::GetSocialLeaderboard(const std::vector<LeaderboardData>& Data, int myRank) {
  if (BoardToDisplay != 2) return;
  if (myRank < 12) PlaceMyBar(myRank);
  SetLoading(false);
  if (RedBar.IsActive()) {
    RedBar.SetActive(false);
    pos11.text = "11";
  }
  FillRows(Data, kRows);
  if (myRank > 0 && myRank <= kRows) names[static_cast<std::size_t>(myRank - 1)]->text = GetText("BetMe");
  DelegateCallback.CallOnce();
}

void LeaderboardsScript::StopBarAnim() {
  BarAnim.Cancel();
  if (CurBarAnim == 4) MyBar.size = kBarSize;
  if (CurBarAnim >= 1 && CurBarAnim <= 3) topBars[static_cast<std::size_t>(CurBarAnim - 1)]->size = kBarSize;
  CurBarAnim = 0;
}

void LeaderboardsScript::PlaceMyBar(int place) {
  StopBarAnim();
  if (place >= 4 && place <= kRows) {
    MyBar.SetActive(true);
    MyBar.position = {kBarX, RowY(place)};
    MyBar.size = {790, kBarSize.y};
    BarAnim = tween::Resize(MyBar, {840, kBarSize.y}, 0.4f).With(Ease::InOutQuad).PingPong();
    CurBarAnim = 4;
  } else if (place >= 1 && place <= 3) {
    MyBar.SetActive(false);
    Object* bar = topBars[static_cast<std::size_t>(place - 1)];
    if (!bar) return crash::Notify("Bar object to anim is null");
    BarAnim = tween::Resize(*bar, {800, kBarSize.y}, 0.4f).With(Ease::InOutQuad).PingPong();
    CurBarAnim = place;
  } else {
    MyBar.SetActive(false);
  }
}

LeaderboardsScript& AddLeaderboard(Object& parent, Vec2 position) {
  Object& board = parent.AddChild("Leaderboards", position, {1080, 1500});
  return board.Add<LeaderboardsScript>();
}

}  // namespace tavomi
