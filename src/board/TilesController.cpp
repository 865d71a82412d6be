/*
 * Lends out the tiles of a match from a list that only grows. Each entry pairs a tile with a
 * reserved flag, which is separate from the object being active: GetFreeTile sets it, ReturnTile
 * clears it and ActiveTiles goes by it. A repeating check, started by Fill, brings the two back in
 * line when an active tile is not reserved. ReturAllTiles and ResetAllTiles clear the board
 * gradually, in coroutines.
 */
#include "board/TilesController.h"

#include "board/gameConstructor.h"
#include "engine/physics/Body.h"
#include "platform/CrashReporter.h"

namespace tavomi {
namespace {

constexpr int kFirstTiles = 30;
constexpr Vec2 kDefaultPos{-10, 0};
constexpr char kSyncCall[] = "AssertTilesSync";

}  // namespace

void TilesController::Fill() {
  // Has to come first, since CreateTile gives each new tile this scale.
  SetTileScale();
  while (Size() < kFirstTiles) CreateTile();
  Every(kSyncCall, 10, 10, [this] { AssertTilesSync(); });
}

TilesController::Entry& TilesController::CreateTile() {
  Object& object = holder_.AddChild("Tile", kDefaultPos);
  object.SetActive(false);
  object.z = geometry::kTileZ;
  object.scale = Vec2(tileScale_);
  touchController& tile = object.Add<touchController>(game_);
  ApplyGravity(tile);
  game_.trapRules->Equip(tile);
  // The reference lasts only until the list grows again. The entry holds a pointer, so the tile
  // itself does not move.
  return pool_.emplace_back(Entry{&tile, false});
}

touchController& TilesController::GetFreeTile(bool forceNew) {
  const auto free = std::ranges::find(pool_, false, &Entry::reserved);
  Entry& entry = forceNew || free == pool_.end() ? CreateTile() : *free;
  // Reserved while still inactive, so another request before it is activated gets a different
  // tile.
  entry.reserved = true;
  return *entry.tile;
}

touchController& TilesController::PrepareDrop(char32_t letter, int column) {
  touchController& tile = GetFreeTile();
  tile.GetObject().position = ReturnPosFromRand(column);
  tile.SetLetter(letter);
  // The whole struct is replaced, so nothing of the tile's former role remains.
  tile.props = {.Column = column, .Normal = true, .IsVowel = IsVowel(letter)};
  if (tile.props.IsVowel) ++game_.state.NumOfVocals;
  return tile;
}

void TilesController::ReturnTile(touchController& tile, KillReason reason) {
  tile.GetObject().SetActive(false);
  if (reason != KillReason::RerollInPlace) {
    tile.GetObject().position = kDefaultPos;
    // A tile of no pool has index -1, for which `at` throws and nothing is overwritten.
    pool_.at(GetIndexOfTile(tile)).reserved = false;
  }
  tile.ResetTile();
}

void TilesController::ReturAllTiles() {
  Cancel(kSyncCall);
  Run(HideAll());
}

// This only switches the tiles off. Their entries stay reserved, unlike those that ReturnLiving
// hands back.
Routine TilesController::HideAll() {
  co_await Seconds(1.4f);
  for (int i = 0; i < Size(); ++i) {
    At(i).GetObject().SetActive(false);
    co_await Frames(2);
  }
}

Routine TilesController::ReturnLiving() {
  co_await Seconds(1.2f);
  // Taken now, because the new lines begin to fall before the last old tile has gone.
  std::vector<TileRef> old;
  for (touchController* tile : ActiveTiles()) old.emplace_back(*tile);

  for (const TileRef& tile : old) {
    // One tile goes per frame, so a later one in the list may have left play before its turn.
    if (!tile || !tile->InPlay()) continue;
    tile->ResetIceCheckJoint();
    ReturnTile(*tile, KillReason::ResetAll);
    co_await NextFrame();
  }
}

void TilesController::SetTileScale() { tileScale_ = geometry::TileScale(game_.mode.boardSize.x); }

void TilesController::SetGravity(bool set) {
  gravity_ = set;
  for (const Entry& entry : pool_) ApplyGravity(*entry.tile);
}

void TilesController::ApplyGravity(touchController& tile) const {
  tile.body.useGravity = gravity_;
  tile.body.movement = gravity_ ? Movement::Vertical : Movement::Frozen;
}

int TilesController::GetIndexOfTile(const touchController& tile) const {
  const auto entry = std::ranges::find(pool_, &tile, &Entry::tile);
  return entry == pool_.end() ? -1 : static_cast<int>(entry - pool_.begin());
}

std::vector<touchController*> TilesController::ActiveTiles(bool forSpy) const {
  std::vector<touchController*> tiles;
  for (const auto& [tile, reserved] : pool_) {
    if (reserved && (!forSpy || tile->props.Normal)) tiles.push_back(tile);
  }
  return tiles;
}

int TilesController::ActiveTilesNum() const {
  return static_cast<int>(std::ranges::count(pool_, true, &Entry::reserved));
}

std::vector<int> TilesController::GetIndexOfTypedTiles() const {
  std::vector<int> indexes;
  for (int i = 0; i < Size(); ++i) {
    // An active tile that cannot be clicked counts as typed.
    if (At(i).IsActive() && !At(i).clickable) indexes.push_back(i);
  }
  return indexes;
}

int TilesController::GetNumOfBombsOnWord() const {
  return static_cast<int>(
      std::ranges::count_if(GetIndexOfTypedTiles(), [this](int i) { return At(i).props.OriginalBomb; }));
}

int TilesController::ColWithMostTiles() const {
  constexpr int kStoneRows = 3;
  constexpr float kHeightWhileFalling = -3;
  struct Column {
    int count = 0;
    float top = -4;
    // Compares `count` first and `top` second, so the order of the members is the rule. With
    // counts 5, 5, 4 and tops 1, 2, 3, the second column wins.
    auto operator<=>(const Column&) const = default;
  };

  // With a spare at each end, for a stone's neighbours.
  std::array<Column, geometry::kColumns + 2> columns;
  for (const touchController* tile : ActiveTiles()) {
    // Keeps the column and both its neighbours inside the array, whatever the tile says.
    const int c = std::clamp(tile->props.Column, 1, geometry::kColumns);
    if (tile->props.IsBig) {
      // A stone adds three to each column it covers. At column 1, the left share lands in a spare
      // slot, which the search leaves out.
      for (const int covered : {c - 1, c, c + 1}) columns[covered].count += kStoneRows;
    } else {
      ++columns[c].count;
    }
    // A falling tile counts as low down, so its passing height does not decide between equal
    // columns.
    columns[c].top = std::max(columns[c].top, tile->collided ? tile->Position().y : kHeightWhileFalling);
  }
  // The first of equal columns is returned. Slot 0 is a spare, so the offset from the start is the
  // column number itself.
  return static_cast<int>(std::max_element(columns.begin() + 1, columns.end() - 1) - columns.begin());
}

void TilesController::StopBombTics(int onIndex) const {
  const bool onlyOne = onIndex >= 0 && onIndex < Size();
  for (int i = 0; i < Size(); ++i) {
    // A valid index picks that tile whether or not it is a bomb.
    if (onlyOne ? i == onIndex : At(i).props.OriginalBomb) At(i).trap->CheckNoBombTicAnim();
  }
}

void TilesController::AssertTilesSync() {
  if (game_.mode.onChallenge) return;
  bool repaired = false;
  for (auto& [tile, reserved] : pool_) {
    // Only this direction is repaired, because a reserved tile may rightly be inactive, as it is
    // between GetFreeTile and its activation.
    if (tile->IsActive() && !reserved) reserved = repaired = true;
  }
  if (repaired) crash::Notify("Booleans and objects list were out of sync.");
}

}  // namespace tavomi
