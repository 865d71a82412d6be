#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class LeaderboardsScript;

/// Where the rows come from: the game services, which the folder above connects.
class LeaderboardSource {
 public:
  virtual ~LeaderboardSource() = default;

  virtual bool IsAuthenticated() const = 0;
  /// Answers once with whether the player is signed in, unless already signed in.
  virtual void SocialSignIn(Callback<void(bool)> signCallback) = 0;
  /// Fills `board` with the current language's global board, now or later.
  virtual void GetGlobalLeaderboard(LeaderboardsScript& board) = 0;
};

/// Switches a host screen's board between the global and the friends board: the title dips, the old board
/// fades out and the new one fades in once it has its rows. It sits on the board's object.
class LeaderboardSwitch : public Component {
 public:
  static constexpr int kGlobal = 1, kFriends = 2;

  LeaderboardSwitch(LeaderboardsScript& board, LeaderboardSource& source);

  /// Before the board first comes up: the global board, still loading.
  void PrepareFirstShow();
  /// Once it is up: asks for the global rows, the first time.
  void LeaderboardsIn();
  /// The tabs' action.
  void RequestLeaderboardData(int platform);

  /// A switch is under way; the host also sets it while it leaves.
  bool moving = false;
  bool shownOnce = false;
  int plat = kGlobal;

 private:
  void BoardSwapInAnim();
  void SwapOutAnim();
  void GetSocialData();
  void LeaderboardDataReady();
  void EndSwap() { moving = false; }
  void GameServicesSignCallback(bool success);
  void ShowSelector();

  LeaderboardsScript& board_;
  LeaderboardSource& source_;
};

}  // namespace tavomi
