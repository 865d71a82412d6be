#pragma once

#include <string_view>

#include "versus/lobby/LobbyPopup.h"
#include "versus/lobby/matchmaking/AddOpponentButton.h"
#include "versus/lobby/matchmaking/OpponentCard.h"

namespace tavomi {

class Button;
class Label;
class VersusMenuManager;

/// The popup that carries a match from the search, over the opponent's card, to the moment both have
/// accepted, and that says why when it does not come about.
class MatchmakingPanel : private Actor {
 public:
  enum class EarlyEnd { OpponentLeft, ILeft, ConnectionLost };

  explicit MatchmakingPanel(VersusMenuManager& lobby);

  // Open it before asking for a room, since a failure may come inside that call.
  void OpenForQuickmatch();
  /// `delay` only holds back the slide: news of the room is taken from now on.
  void CallFriendsCo(bool waitingForFriend, float delay = 0);
  /// Says why the last match was cut short.
  void OpLeftEarly(EarlyEnd end);

  bool IsUp() const { return popup_.IsUp() || Matching(); }
  bool Matching() const;
  bool AddingFriendAtHandshake() const { return addOpponent_.IsAdding(); }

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

  void SetStatus(std::string text);
  void SetButton(std::string_view key, bool ready);
  void SetSmallMatchPanel(bool small, bool noAnim = false);
  void StartPulse();

  VersusMenuManager& lobby_;
  LobbyPopup popup_;
  Label& title_;
  Label& status_;
  Object& waves_;
  Object& dots_;
  OpponentCard card_;
  Button& mainButton_;
  AddOpponentButton addOpponent_;
  Progress progress_;
  Tween height_;
};

}  // namespace tavomi
