#pragma once

#include <optional>
#include <vector>

#include "core/analytics/AnalyticsManager.h"
#include "engine/base/Port.h"
#include "online/VersusOutbox.h"
#include "online/cloud/CloudSave.h"
#include "online/ports/VersusMatch.h"
#include "online/versus/VariationQueue.h"
#include "online/versus/VersusOpponent.h"

namespace tavomi {

/// The match scene is active, with a versus match in it.
bool InVersusScene();

/// Steers one room's versus matches, from the search to the last rematch, for the life of the process: it
/// keeps the steps that need both players, hands the opponent's messages to the lobby and to the listeners of
/// `events`, and leaves the room. What the player says goes out through `outbox`; what the opponent has
/// said is kept in `opponent`.
class MultiplayerController : public Tracked {
 public:
  using Written = VersusOutbox::Written;

  static MultiplayerController& Instance();
  MultiplayerController();

  // The lobby.
  /// Searches the variations in that order, and opens a room of the first when nobody is waiting.
  void StartMatchMaking(std::vector<GameVariation> modes);
  void StartMatchMaking(GameVariation mode);
  void RetrieveOphandshakeDataAfterSceneLoad() const;
  /// The match scene is loaded when both have accepted.
  void AcceptMatch(Written written);

  // The match scene.
  /// With the coins that are left to bet. When both are ready, `events` tells what comes next.
  void SendReadyMessage(int coins, std::vector<BadgeId> badges, Written written = {});
  /// The match scene is loaded anew when both want it.
  void IwantRematch();
  /// Done at every scene load.
  void ResetRematch();

  /// Leaves the room, once. `fromBtn` says that it is the player's doing, which costs the quitter's penalty
  /// while the match runs. The player's own way out loads the next scene itself.
  void LeaveGame(bool fromBtn);
  /// A watchdog of the match scene has given up on the own connection, or on the opponent's.
  void ConnectionLost(bool iDisconnected);

  bool GameReadyToStart() const { return IamReady && OpponentReady; }
  bool WillRematch() const { return IRematch && OpRematch; }
  Taxonomy::MatchType MatchType() const;
  /// Tells the analytics how a step on the way to the match has ended.
  void LogStep(Event step, ActionType status) const;

  // The rooms.
  void SearchWithNewMode();
  void StartingFriendRoom();
  void OnFriendRoomCreated();
  /// Also called by the lobby, for a friend who arrived while another scene was active.
  void OnRoomConnected(bool success);
  void OnRealTimeMessageReceived(const DbValue& data);
  void OpponentLeft();
  void OpponentDestroyedRoom();
  void OnLeftRoom();

  Port<VersusMatch> match;
  VersusEvents events;
  VersusOutbox outbox;
  VersusOpponent opponent;
  /// The copy of the profile that the game services keep: `cloud.CheckCloudSave()` after each sign-in.
  CloudSave cloud;

  GameVariation gameVariation = GameVariation::Plain;
  bool RoomIsInvitation = false;
  /// Set by the lobby while the player cancels, so that a room which connects meanwhile is left.
  bool cancellingMatch = false;
  bool IamReady = false, OpponentReady = false;
  bool IRematch = false, OpRematch = false;
  bool OpLeft = false;

 private:
  void BeginRoom(bool isInvitation);
  void DisconnectMeFromRoom(bool destroyRoom) const;
  void AbandonMatch(bool fromBtn);
  /// Leaves a room whose opponent has said something that this game cannot follow here.
  void RefuseOpponent();
  void CheckAccepted();
  void CheckReady();
  void CheckRematch() const;

  void Receive(const Handshake& handshake);
  void Receive(message::Accept);
  void Receive(const message::Ready& ready);
  void TakeReady(const message::Ready& ready);
  void Receive(message::Bet bet) const { events.BetReceived.Emit(bet.state, bet.amount); }
  void Receive(const message::Summons& summons) const;
  void Receive(const message::BoardUpdate& update);
  void Receive(message::BadgeUsed used) const { events.OpUsedBadge.Emit(used.badge); }
  void Receive(message::Lost lost);
  void Receive(message::Winner winner) const { events.GetWinnerScore.Emit(winner.score); }
  void Receive(message::Rematch);
  void Receive(message::Incompatible);
  void Receive(message::Unknown) const {}

  VariationQueue search_;
  bool roomWasErased_ = false;
  bool leavingMatch_ = false;
  bool iAcceptMatch_ = false, opAcceptMatch_ = false;
  /// An opponent's "R" that came before the match scene.
  std::optional<message::Ready> earlyReady_;
};

}  // namespace tavomi
