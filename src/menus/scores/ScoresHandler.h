#pragma once

#include "engine/scene/Component.h"
#include "widgets/Palette.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {

class Button;
class LeaderboardsScript;
class LeaderboardSwitch;
class PhraseAnimationController;

/// The scene "scores".
void BuildScoresScene();

/// The player's figures (`ScoreFigures.h`) in a solo and a versus area under two tabs, and the way to the
/// leaderboards and the achievements. The kept title leads back to the menu.
class ScoresHandler : public Component {
 public:
  /// The two tab colours.
  static constexpr Paint pressedBtn{Color::Bytes(58, 58, 58), Color::Hex(0xdcd6c9)};
  static constexpr Paint notPressedBtn{Color::Bytes(45, 45, 45), Color::Hex(0xf3efe7)};

  ScoresHandler();

  void OnFirstFrame() override;
  PageExit AnimOut();
  void ChangeArea(int area);
  void ShowLeaderboards(bool show);
  void RequestAchievements();

  /// The board is up; the back key and the title close it first.
  static bool ShowingLeaderboards;
  int VisibleArea = 1;
  bool moving = false;
  bool MovingLbPanel = false;

  Object& ScoresPopup;
  Object& SoloGroup;
  Object& VersusGroup;
  Button& LastBtn;
  Button& TotalBtn;
  Object& LowBar;
  LeaderboardsScript& LeaderboardsGroup;
  LeaderboardSwitch& boards;
  Button& LeaderboardBtn;
  Button& AchievementsBtn;
  PhraseAnimationController* PhraseGroup = nullptr;

 private:
  /// A tab is let go: `ScoresSections` of each tab share one lock for 0.2 s.
  void Release(int button);
  void LeaderboardsIn();
  void LeaderboardsOut();

  bool tabsPressable_ = true;
};

}  // namespace tavomi
