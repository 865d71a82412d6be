#pragma once

#include <span>

#include "engine/scene/Object.h"
#include "versus/match/BoardPicture.h"

namespace tavomi {

class gameConstructor;
class OpTileScript;

/// Sends the changes of the own board, and draws the opponent's on a layer that only a peek shows.
/// The same exchange is the heartbeat: a side that falls silent loses the match.
class OpTilesController : public Actor {
 public:
  static constexpr int kLayer = 27;
  static constexpr float kOpponentPatience = 15;

  explicit OpTilesController(gameConstructor& game);

  /// Arms the watchdogs shortly before the first picture is due.
  void GameStarted(float delayForFirstUpdate);
  /// Skipped while the last picture is still on its way.
  void SendTilesToOp();
  void RecieveTiles(std::span<const TavomiTile> changed);
  void GameEnded() const { holder_.SetActive(false); }

 private:
  BoardPicture TakePicture() const;
  void WatchOwnLine();
  void WatchOpponent();
  void Watch(std::string_view watchdog, float seconds, bool ownLine);

  gameConstructor& game_;
  Object& holder_;
  std::array<OpTileScript*, kMirrorCells> opponentTiles_{};
  BoardPicture sent_;
  bool connectionLost_ = false;
  bool sendingUpdate_ = false;
};

}  // namespace tavomi
