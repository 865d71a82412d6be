#pragma once

#include <string_view>

#include "versus/lobby/matchmaking/MatchmakingView.h"

namespace tavomi {

class LobbyPanels;

/// Carries a match from the search, over the opponent's card, to the moment both have accepted, and says why
/// when it does not come about: what the player's presses and the room's news do on the way.
/// `MatchmakingView` shows it.
class MatchmakingPanel : private Actor {
 public:
  enum class EarlyEnd { OpponentLeft, ILeft, ConnectionLost };

  explicit MatchmakingPanel(LobbyPanels& lobby);

  // Open it before asking for a room, since a failure may come inside that call.
  void OpenForQuickmatch();
  /// `delay` only holds back the slide: news of the room is taken from now on.
  void CallFriendsCo(bool waitingForFriend, float delay = 0);
  /// Says why the last match was cut short.
  void OpLeftEarly(EarlyEnd end);

  bool IsUp() const { return view_.IsUp() || Matching(); }
  bool Matching() const;
  bool AddingFriendAtHandshake() const { return view_.AddingOpponent(); }

  void AcceptPressed();
  void CancelPressed();
  void OnPause(bool paused);

  void DelayedHandshake();
  void GetOpHandshake(const Handshake& opponent);
  void ShowAddCurOpponentAsFriendButton();
  void MatchmakingFailed();
  void CancelMatchConfirm();

 private:
  /// Of one search, from the opening on.
  struct Progress {
    bool onFriendmatch = false, waitingForFriend = false;
    bool handShaking = false, sentHandshake = false, gotHandshake = false, sentAccept = false;
    bool cancelling = false, failed = false;
  };

  void Open(Progress progress, std::string_view titleKey, float delay);
  void LeaveRoom();
  void EndMatching();
  void ShowEnd(std::string_view statusKey, std::string_view buttonKey);
  void HideMatchmakingPanel();

  LobbyPanels& lobby_;
  MatchmakingView view_;
  Progress progress_;
};

}  // namespace tavomi
