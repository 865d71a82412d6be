#pragma once

#include <string>
#include <string_view>

#include "versus/lobby/base/LobbyPopup.h"
#include "versus/lobby/matchmaking/AddOpponentButton.h"
#include "versus/lobby/matchmaking/OpponentCard.h"

namespace tavomi {

class Button;
class Label;
class LobbyPanels;

/// How the matchmaking popup looks: its title and status, the search waves or the waiting dots, the
/// opponent's card, the main button and the button that adds the opponent as a friend. It knows nothing of
/// rooms; `MatchmakingPanel` tells it what to show.
class MatchmakingView : private Actor {
 public:
  explicit MatchmakingView(LobbyPanels& lobby);

  /// Back to the small panel of a new search, with the waves of a quick match or the dots of a friend match.
  void Reset(std::string_view titleKey, bool friendMatch);
  /// `delay` holds back the slide.
  void SlideIn(float delay = 0);
  void SlideOut();
  bool IsUp() const { return popup_.IsUp(); }

  void SetStatus(std::string text);
  void SetButton(std::string_view key, bool ready);
  /// The opponent has arrived: the big panel, with the card and their name and coins.
  void ShowCard(const Handshake& opponent);
  void HideCard() { card_.Hide(); }
  void ShowAddOpponent() { addOpponent_.Show(); }
  bool AddingOpponent() const { return addOpponent_.IsAdding(); }
  void ShowCancelling();
  /// Nothing is searched or shown for the opponent any more.
  void ClearSearch();
  /// The small panel with why it ended, and a button that only closes it.
  void ShowEnd(std::string_view statusKey, std::string_view buttonKey);
  void StartPulse();

 private:
  void SetSmallMatchPanel(bool small, bool noAnim = false);

  LobbyPopup popup_;
  Label& title_;
  Label& status_;
  Object& waves_;
  Object& dots_;
  OpponentCard card_;
  Button& mainButton_;
  AddOpponentButton addOpponent_;
  Tween height_;
};

}  // namespace tavomi
