#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace tavomi {

class Button;

/// One row of a board: a player's name and best score.
struct LeaderboardData {
  std::string name;
  std::int32_t score = 0;
};

/// The place on row 11 for a player further down: exact below 1000, rough above.
std::string ApproximateRank(std::int64_t rank);

/// The open and shut chomp that says the rows are on their way.
class ScoresLoading : public Component {
 public:
  explicit ScoresLoading(Image& image) : MyImg(image) {}

  void OnEnable() override;
  void OnDisable() override { Cancel("Bite"); }

 private:
  Image& MyImg;
  Sprite open_;
  Sprite close_{"badges/effects/chomp"};
  bool bite = false;
};

/// A leaderboard of the current language: eleven rows, the three medal bars, the player's own bar that
/// pulses on their row, and a red place on row 11 for a player below it. The friends board is a lone bar
/// with the player's own best. The host screen chooses the board, asks for the rows and slides it in;
/// its title, the two board tabs and the back arrow are here for the host to use.
class LeaderboardsScript : public Component {
 public:
  static constexpr int kRows = 11;
  static constexpr Vec2 kBarSize{750, 64};
  static constexpr float kBarX = -20;
  /// Where the selector stands under each tab.
  static constexpr float kSelectorY = -615.15f;

  LeaderboardsScript();

  /// With the player's rank (0 or less for none) and score. Only while the global board is chosen.
  void GetGlobalLeaderboard(const std::vector<LeaderboardData>& Data, int rank, int score);
  void GetSocialLeaderboard(const std::vector<LeaderboardData>& Data, int myRank);
  void SetLoading(bool load);
  /// The lone bar shows the player's best solo score.
  void SetSocialLoginScore();
  void DataReadyCallback(Callback<void()> d) { DelegateCallback = std::move(d); }

  void OnEnable() override;
  void OnDisable() override;

  /// Row 1 is at the top.
  static float RowY(int row);
  /// Which bar pulses: 1 to 3 a medal bar, 4 the player's own, 0 none.
  int CurBarAnim = 0;

  int BoardToDisplay = 1;
  Callback<void()> DelegateCallback;

  // For the host screens.
  Object& Boards;
  Object& SocialLogin;
  Object& TitleGroup;
  Label& LeaderboardsTitle;
  Object& LeaderboardSelect;
  Button& globalTab;
  Button& friendsTab;
  Object& BackArrow;

  // Seen by the tests as the player sees them.
  std::array<Label*, kRows> names{};
  std::array<Label*, kRows> scores{};
  Label& pos11;
  Object& MyBar;
  std::array<Object*, 3> topBars{};
  Object& RedBar;
  Object& ChompLoad;
  Label& LonelyBarScore;

 private:
  void PlaceMyBar(int place);
  void StopBarAnim();
  void FillRows(const std::vector<LeaderboardData>& data, int count);

  const std::string DefaultVal = "-";
  Vec2 BackArrowStartPos{0};
  Tween BackArrowTween;
  Tween BarAnim;
};

LeaderboardsScript& AddLeaderboard(Object& parent, Vec2 position);

}  // namespace tavomi
