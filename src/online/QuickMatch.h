#pragma once

#include <memory>

#include "online/CurrentRoom.h"
#include "online/base/GameVariation.h"
#include "online/rooms/PendingOperation.h"
#include "platform/online/ServiceError.h"

namespace tavomi {

class BackendManager;

/// Pairs strangers: claims the room that has been listed longest, or makes and lists one and waits.
/// Every search ends in an opponent, the lobby's `MatchmakingFailed`, or the controller's `OnLeftRoom`.
class QuickMatch {
 public:
  explicit QuickMatch(BackendManager& backend) : backend_(backend) {}

  void NewGame(GameVariation type);
  /// With no room of that type listed, it asks the controller what to try next.
  void SearchGame(GameVariation type);
  void CreateNewRoom(GameVariation type);

  /// At any stage before the match.
  void CancelMatchMaking();
  void DisconnectMeFromRoom(bool destroyRoom);

 private:
  /// Fails when `staleRemoved` says that the listing found before could not be removed.
  void Search(GameVariation type, const std::shared_ptr<const bool>& staleRemoved);
  void TryToFillRoom(GameVariation type, const Seat& seat);
  void ClaimSlot(GameVariation type, const Seat& seat);
  void SearchAgain(GameVariation type, const Seat& stale);
  void SetRoomAvailable(GameVariation type, const Seat& seat);
  void SetCurrentRoomUnavailable();
  void Enter(const Seat& seat);
  void OnNews(CurrentRoom::News news);

  std::optional<PendingOperation::Ticket> StartOperation(OperationType type);
  /// Ends a search that has failed or been cancelled before it had a room, and says whether it did.
  bool Stopped(ServiceError error);
  void Fail();
  void ResetData();

  BackendManager& backend_;
  bool operationCancelled_ = false;
  /// The own room's listing, while there is one.
  std::string listingPath_;
};

}  // namespace tavomi
