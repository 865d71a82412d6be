#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace tavomi {

class LeaderboardSwitch;
class LeaderboardsScript;
class ResultPanel;

/// The leaderboards that slide up over the result, from its trophy button, once the result is ready.
class GameOverLeaderboards : public Component {
 public:
  GameOverLeaderboards(ResultPanel& panel, std::function<bool()> readyToGo);

  void ShowLeaderboards(bool show);
  /// For the back key: slides the board down, and says whether it was up.
  bool Hide();

  bool ShowingLeaderboards = false;
  bool MovingLbPanel = false;
  LeaderboardsScript& LeaderboardsGroup;
  LeaderboardSwitch& boards;

 private:
  void LeaderboardsIn();
  void LeaderboardsOut();

  ResultPanel& panel_;
  std::function<bool()> readyToGo_;
};

}  // namespace tavomi
