#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Label.h"
#include "widgets/Palette.h"
#include "widgets/title/TitleTouch.h"

namespace tavomi {

class Button;
class LeaderboardsScript;
class LeaderboardSwitch;
class PhraseAnimationController;

/// The scene "scores".
void BuildScoresScene();

/// A best word that turns into its points and back, every 3 s.
class BestValRotation : public Component {
 public:
  /// 1 and 2 the last and best solo match, 3 and 4 the same in versus, 5 and 6 all solo and all versus.
  explicit BestValRotation(int bestType);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override { Cancel("BestValLoop"); }

  const int BestType;
  std::string NumVal, TxtVal;
  Label& MyTxt;
  bool IsNum = false;

 private:
  void BestValLoop();
  void ReturnVal();
};

/// Two items that take turns in one place: the second for 2 s at first, then the first for 8 s and the
/// second for 1.5 s.
class ScoresSmallCarousel : public Component {
 public:
  ScoresSmallCarousel(Object& first, Object& second) : Obj1(first), Obj2(second) {}

  void OnFirstFrame() override { Move(); }
  void Move();

  Object& Obj1;
  Object& Obj2;
  int state = 0;
};

/// The player's statistics in a solo and a versus area, the best words, and the way to the leaderboards
/// and the achievements. The kept title leads back to the menu.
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
