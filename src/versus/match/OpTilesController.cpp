/*
 * Exchanges board pictures with the opponent and uses the same traffic to detect a lost
 * connection. Sending takes a new picture, keeps it in sent_ and passes on the difference from the
 * one before, with one update under way at a time. Two named watchdogs are restarted by this
 * traffic, and the first to run out reports which side has gone.
 */
#include "versus/match/OpTilesController.h"

#include "board/gameConstructor.h"
#include "engine/base/Log.h"
#include "online/MultiplayerController.h"
#include "versus/match/OpTileScript.h"

namespace tavomi {
namespace {

constexpr float kOwnPatience = 8;

}  // namespace

OpTilesController::OpTilesController(gameConstructor& game)
    : game_(game), holder_(Object::Create("OpTilesHolder")) {
  holder_.layer = kLayer;
  // Undoes the numbering of GetPosCode: the remainder gives the column, counted from 1, and the
  // quotient the row.
  for (int pos = 0; pos < kMirrorCells; ++pos) {
    Object& cell = holder_.AddChild(
        "OpTile", {geometry::ColumnX(pos % kMirrorColumns + 1), geometry::RowY(pos / kMirrorColumns)});
    cell.scale = Vec2(geometry::TileScale(geometry::kColumns));
    opponentTiles_[pos] = &cell.Add<OpTileScript>();
    cell.SetActive(false);
  }
}

void OpTilesController::GameStarted(float delayForFirstUpdate) {
  After(0.7f * delayForFirstUpdate, [this] {
    WatchOwnLine();
    WatchOpponent();
  });
}

void OpTilesController::SendTilesToOp() {
  if (connectionLost_) return;
  // The opponent is not blamed while the own line is stuck.
  if (std::exchange(sendingUpdate_, true)) return WatchOpponent();

  // Changes made while sends were skipped are not lost, because the next picture is compared as a
  // whole with the last one sent.
  const BoardPicture earlier = std::exchange(sent_, TakePicture());
  const auto acknowledged = [this] {
    sendingUpdate_ = false;
    WatchOwnLine();
  };
  WatchOwnLine();
  MultiplayerController::Instance().outbox.SendMyUpdate(sent_.ChangedSince(earlier), game_.stats.score,
                                                        {*this, acknowledged});
}

void OpTilesController::RecieveTiles(std::span<const TavomiTile> changed) {
  WatchOpponent();
  for (const TavomiTile& cell : changed) opponentTiles_.at(cell.pos)->GetTileData(cell);
}

BoardPicture OpTilesController::TakePicture() const {
  BoardPicture picture;
  for (const touchController* tile : game_.TilesC.ActiveTiles()) {
    // A tile that has not collided yet is left out, so the opponent does not see it falling.
    if (tile->collided) picture.Put(tile->Letter(), tile->props, tile->Position().y);
  }
  return picture;
}

void OpTilesController::WatchOwnLine() { Watch("IlostConnection", kOwnPatience, /*ownLine=*/true); }

void OpTilesController::WatchOpponent() { Watch("OpConnectionLost", kOpponentPatience, /*ownLine=*/false); }

// Restarts the named timer. Once one has fired, connectionLost_ blocks new ones and CancelCalls
// drops the other, so a loss is reported once.
void OpTilesController::Watch(std::string_view watchdog, float seconds, bool ownLine) {
  if (connectionLost_) return;
  Cancel(watchdog);
  After(watchdog, seconds, [this, ownLine] {
    // Checked when the timer fires, since the game may have ended after it was armed.
    if (game_.state.GameEnded) return;
    connectionLost_ = true;
    CancelCalls();
    log::Warning("{}", ownLine ? "I lost connection." : "OP update timeout, op lost connection.");
    MultiplayerController::Instance().ConnectionLost(ownLine);
  });
}

}  // namespace tavomi
