#pragma once

#include "core/TrapType.h"
#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;
class touchController;

/// Drops letters and traps one at a time. Each drop arms the next, until the match is over.
class LetterSpawner : public Actor {
 public:
  explicit LetterSpawner(gameConstructor& game) : game_(game) {}

  /// Arms a drop, in place of the one that is pending.
  void SpawnAfter(float seconds);
  bool IsArmed() const;
  /// Drops now. A pending drop stays as it is.
  void spawnLetter();

  /// Drops that letter as that trap, or plain when the board has no room for another of the kind.
  /// A spy hides in a tile that is already there, and then there is no new tile.
  touchController* instanceLetter(char32_t letter, int column, TrapKind kind, bool magnetable = true);

  /// While set, drops are skipped. For tuning and for tests.
  bool asdf = false;

  /// One attempt to drop a trap that an opponent or bad luck has sent, whatever room the board has for its
  /// kind. False when its column is blocked, or it is a second magnet. A shield or a saver swallows it.
  bool MpTrapSpawn(TrapKind kind, bool putTrapTail);

  /// Whether something at the top of the column is in the way of that kind of tile.
  static bool IsBlocked(int column, TrapKind kind);

 private:
  bool SkipsDrop() const;
  int ChooseColumn();
  TrapKind ChooseKind() const;
  touchController& Drop(char32_t letter, int column, TrapKind kind);
  void NoteTrap(TrapKind kind);
  void Rearm();

  gameConstructor& game_;
  int lastCol_ = -1;
  /// The column of the last stone, and how many more drops keep clear of it.
  int bigLine_ = -1;
  int dropsBesideStone_ = 0;
  /// No trap is rolled for a while after one has come.
  bool trapSent_ = false;
};

}  // namespace tavomi
