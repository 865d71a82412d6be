#include "online/MultiplayerController.h"

#include "core/MatchMode.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "engine/scene/Scenes.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "online/ports/VersusLobby.h"

namespace tavomi {
namespace {

BackendManager& Backend() { return BackendManager::Instance(); }

bool InLobby() { return Data().curScene == SceneIndex::VersusLobby; }
bool RoomIsInBackground() { return BackendFriendMatch::Instance().createInBackground; }
/// The scene shows the match of the current room, not the result of an earlier one.
bool InRoomsMatch() { return InVersusScene() && !RoomIsInBackground(); }

void LoadLobby() { Scenes::Get().Load(static_cast<int>(SceneIndex::VersusLobby)); }

void LoadMatch() {
  // The other side may get there first, and what it says must not meet the old scene.
  Backend().room.HoldEvents();
  Scenes::Get().Load(static_cast<int>(SceneIndex::Match));
}

bool BelongsToScene(const message::Any& received) {
  if (std::holds_alternative<message::Incompatible>(received)) return true;
  if (std::holds_alternative<Handshake>(received)) return InLobby() || RoomIsInBackground();
  // An opponent who is quicker than the player may be ready before the player has accepted.
  const bool lobbyMessage =
      std::holds_alternative<message::Accept>(received) || std::holds_alternative<message::Ready>(received);
  return InRoomsMatch() || (InLobby() && lobbyMessage);
}

}  // namespace

bool InVersusScene() { return Data().curScene == SceneIndex::Match && MatchMode::Current().IsMultiplayer; }

MultiplayerController& MultiplayerController::Instance() { return Global<MultiplayerController>(); }

MultiplayerController::MultiplayerController() {
  Data().SceneChanged.Connect(*this, [this](SceneIndex, SceneIndex to) {
    const std::optional<message::Ready> early = std::exchange(earlyReady_, std::nullopt);
    ResetRematch();
    if (early && to == SceneIndex::Match && InVersusScene() && !leavingMatch_) TakeReady(*early);
  });
}

Taxonomy::MatchType MultiplayerController::MatchType() const {
  return RoomIsInvitation ? Taxonomy::MatchType::Friendmatch : Taxonomy::MatchType::Quickmatch;
}

void MultiplayerController::LogStep(Event step, ActionType status) const {
  AnalyticsManager::LogEvent(step,
                             {{EventProperty::Match_Type, MatchType()}, {EventProperty::Status, status}});
}

// Finding a room.

void MultiplayerController::BeginRoom(bool isInvitation) {
  cancellingMatch = roomWasErased_ = leavingMatch_ = false;
  RoomIsInvitation = isInvitation;
}

void MultiplayerController::StartMatchMaking(std::vector<GameVariation> modes) {
  BeginRoom(/*isInvitation=*/false);
  search_ = VariationQueue(std::move(modes));
  gameVariation = search_.First();
  Backend().quickMatch.NewGame(gameVariation);
}

void MultiplayerController::StartMatchMaking(GameVariation mode) {
  AnalyticsManager::LogEvent(Event::Vs_Matchmaking_Started,
                             {{EventProperty::Match_Type, Taxonomy::MatchType::Quickmatch}});
  StartMatchMaking(std::vector{mode});
}

void MultiplayerController::SearchWithNewMode() {
  if (const std::optional<GameVariation> next = search_.Next()) {
    gameVariation = *next;
    Backend().quickMatch.SearchGame(gameVariation);
  } else {
    gameVariation = search_.First();
    Backend().quickMatch.CreateNewRoom(gameVariation);
  }
}

void MultiplayerController::StartingFriendRoom() {
  BeginRoom(/*isInvitation=*/true);
  AnalyticsManager::LogEvent(Event::Vs_Matchmaking_Started, {{EventProperty::Match_Type, MatchType()}});
}

void MultiplayerController::OnFriendRoomCreated() {
  RoomIsInvitation = true;
  gameVariation = GameVariation::BetsAndBadges;
}

void MultiplayerController::OnRoomConnected(bool success) {
  if (success) {
    // The friend may have left again while the lobby was loading.
    if (!Backend().room.MySeat()) return OnLeftRoom();
    if (cancellingMatch || (!InLobby() && !RoomIsInBackground())) {
      DisconnectMeFromRoom(OpLeft);
      cancellingMatch = false;
      return;
    }
    IamReady = OpponentReady = iAcceptMatch_ = opAcceptMatch_ = OpLeft = false;
    earlyReady_.reset();
    Lobby()->DelayedHandshake();
  }
  LogStep(Event::Vs_Matchmaking_Finished, success ? ActionType::Success : ActionType::Failed);
}

// The player's side of the steps that need both players.

void MultiplayerController::AcceptMatch(Written written) {
  iAcceptMatch_ = true;
  outbox.SendAccept(std::move(written));
  CheckAccepted();
}

void MultiplayerController::SendReadyMessage(int coins, std::vector<BadgeId> badges, Written written) {
  IamReady = true;
  outbox.SendReady(coins, std::move(badges), std::move(written));
  CheckReady();
}

void MultiplayerController::IwantRematch() {
  if (std::exchange(IRematch, true)) return;
  outbox.SendRematch();
  CheckRematch();
}

// Taking a step once both have said it.

void MultiplayerController::CheckAccepted() {
  // A room that is being left leads to no match, whoever accepts.
  if (!iAcceptMatch_ || !opAcceptMatch_ || leavingMatch_) return;
  LobbyFlags::Get().canSearchAgain = true;
  MatchMode& mode = MatchMode::Current();
  mode.GameMode = GameModeKind::Classic;
  mode.IsMultiplayer = true;
  mode.onChallenge = false;
  LogStep(Event::Vs_Accept_Match_Finished, ActionType::Success);
  LoadMatch();
}

void MultiplayerController::CheckReady() {
  if (!GameReadyToStart()) return;
  if (!InVersusScene()) return LeaveGame(false);
  if (HasBets(gameVariation)) {
    events.CallBetPanel.Emit(opponent.MaxOpCoins, gameVariation);
  } else {
    events.DoneSelectingVersusBadges.Emit(!HasBadges(gameVariation));
  }
  LogStep(Event::Vs_Select_Badges_Finished, ActionType::Success);
}

void MultiplayerController::CheckRematch() const {
  if (WillRematch()) LoadMatch();
}

void MultiplayerController::ResetRematch() {
  OpLeft = IRematch = OpRematch = IamReady = OpponentReady = false;
}

// Receiving.

void MultiplayerController::OnRealTimeMessageReceived(const DbValue& data) {
  const std::optional<message::Any> received = message::Decode(data);
  if (!received) return log::Warning("Ignoring a malformed message from the opponent");
  if (!BelongsToScene(*received)) return RefuseOpponent();
  std::visit([this](const auto& content) { Receive(content); }, *received);
}

void MultiplayerController::Receive(const Handshake& handshake) {
  opponent.card = handshake;
  Backend().friends.currentOpponentUserNum = static_cast<int>(handshake.userNumber);
  Backend().friends.CheckIfCurrentOpponentIsInFriendsList();
  if (InLobby()) {
    Lobby()->GetOpHandshake(opponent.card);
  } else {
    LobbyFlags::Get().gotOpHandshakeInOtherScene = true;
  }
  BackendFriendMatch::Instance().createInBackground = false;
}

void MultiplayerController::RetrieveOphandshakeDataAfterSceneLoad() const {
  Lobby()->GetOpHandshake(opponent.card);
}

void MultiplayerController::Receive(message::Incompatible) {
  log::Error("Non-compatible multiplayer protocol! Disconnecting players.");
  RefuseOpponent();
}

void MultiplayerController::RefuseOpponent() {
  // The opponent is still there: in the lobby the search has failed, and nobody has run away.
  if (InLobby() && !leavingMatch_) Lobby()->MatchmakingFailed(RoomIsInvitation);
  // In the match scene no game says such a thing: the opponent has broken the match and counts as gone, so
  // that the player wins one that runs and the room goes with them.
  if (InRoomsMatch() && !leavingMatch_) OpLeft = true;
  LeaveGame(false);
}

// Said a second time, "A" and "R" would restart a match that is going badly.
void MultiplayerController::Receive(message::Accept) {
  if (!std::exchange(opAcceptMatch_, true)) CheckAccepted();
}

void MultiplayerController::Receive(const message::Ready& ready) {
  // Said in the lobby, it counts once the match scene is there: the scene load clears the ready flags.
  if (InLobby()) {
    if (!earlyReady_) earlyReady_ = ready;
    return;
  }
  if (!OpponentReady) TakeReady(ready);
}

void MultiplayerController::TakeReady(const message::Ready& ready) {
  OpponentReady = true;
  opponent.GetReady(ready);
  CheckReady();
}

void MultiplayerController::Receive(const message::Summons& summons) const {
  for (const NetSummonKind kind : summons.kinds) events.MpSpawnTrap.Emit(kind);
}

void MultiplayerController::Receive(const message::BoardUpdate& update) {
  opponent.Update(update);
  events.RecieveTiles.Emit(update.changed);
}

void MultiplayerController::Receive(message::Lost lost) {
  opponent.Lost();
  events.WonMpGame.Emit(lost.score);
}

void MultiplayerController::Receive(message::Rematch) {
  OpRematch = true;
  CheckRematch();
}

// Leaving.

void MultiplayerController::LeaveGame(bool fromBtn) {
  if (std::exchange(leavingMatch_, true)) return log::Info("The match is being left already");
  if (InRoomsMatch()) AbandonMatch(fromBtn);
  roomWasErased_ ? OnLeftRoom() : DisconnectMeFromRoom(OpLeft);
}

void MultiplayerController::AbandonMatch(bool fromBtn) {
  if (fromBtn && match->OnMidGame()) {
    LobbyFlags::Get().IleftMidMatch = true;
    Data().lives.ILeftEarly(/*connectionLost=*/false, match->BettingVal());
    match->SendTilesToOp();
  }
  events.MatchAbandoned.Emit();
  if (OpLeft && !match->GameHasStarted()) {
    LobbyFlags::Get().WarnOpLeft = true;
    LoadLobby();
  } else if (OpLeft) {
    match->GameOver() ? events.MpGameoverOpLeft.Emit() : events.WonMpGame.Emit(opponent.curOpScore);
  }
}

void MultiplayerController::OpponentLeft() {
  OpLeft = true;
  roomWasErased_ = false;
  LeaveGame(false);
}

void MultiplayerController::OpponentDestroyedRoom() {
  if (match->Stalled()) return ConnectionLost(/*iDisconnected=*/true);
  OpLeft = roomWasErased_ = true;
  LeaveGame(false);
}

void MultiplayerController::OnLeftRoom() {
  if (InVersusScene() && !match->GameHasStarted()) {
    LobbyFlags::Get().WarnOpLeft = true;
    LoadLobby();
  }
  cancellingMatch = false;
  BackendFriendMatch::Instance().createInBackground = false;
  Lobby()->CancelMatchConfirm();
}

void MultiplayerController::ConnectionLost(bool iDisconnected) {
  if (!InVersusScene() || std::exchange(leavingMatch_, true)) return;
  events.MatchAbandoned.Emit();
  if (iDisconnected) {
    Backend().connection.lostRoomConnection = true;
    Data().network.ResetLostRoomConnection();
    if (match->OnMidGame()) Data().lives.ILeftEarly(/*connectionLost=*/true, match->BettingVal());
    if (!match->GameOver()) {
      LobbyFlags::Get().IlostConnectionMidMatch = true;
      LoadLobby();
    }
  } else {
    OpLeft = true;
    if (match->OnMidGame()) events.WonMpGame.Emit(opponent.curOpScore);
  }
  DisconnectMeFromRoom(/*destroyRoom=*/!iDisconnected);
}

void MultiplayerController::DisconnectMeFromRoom(bool destroyRoom) const {
  RoomIsInvitation ? BackendFriendMatch::Instance().DisconnectMeFromRoom(destroyRoom)
                   : Backend().quickMatch.DisconnectMeFromRoom(destroyRoom);
}

}  // namespace tavomi
