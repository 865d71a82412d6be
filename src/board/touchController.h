#pragma once

#include "board/TileMotion.h"
#include "board/changeTileset.h"
#include "board/ports/TrapRules.h"
#include "board/tiles/TileRef.h"
#include "board/tiles/letterProperties.h"
#include "engine/base/Port.h"

namespace tavomi {

class Body;
class Collider;
class gameConstructor;

/// One tile of the board: it lands, answers taps and leaves. Tiles are pooled, so keep one by `TileRef`.
class touchController : public Component {
 public:
  explicit touchController(gameConstructor& game);

  /// The tile that an object found by a cast or a contact is, if it is one.
  static touchController* Of(const Object* object) {
    return object ? object->Get<touchController>() : nullptr;
  }

  char32_t Letter() const { return letter_; }
  /// The object takes the letter as its name.
  void SetLetter(char32_t letter);
  Vec2 Position() const { return GetObject().position; }
  bool IsActive() const { return GetObject().IsActive(); }
  /// On the board and not on its way out.
  bool InPlay() const { return IsActive() && !Destroying; }

  /// Puts the tile on the board, with the look and the trap that `props` give it.
  void Activate() { GetObject().SetActive(true); }
  /// Shows the tile as pressed or not. The formed word calls this.
  void SetSelected(bool selected);
  void OnTouchUp();

  /// The only way in which play removes a tile. Does nothing in a challenge, or for a second request.
  void KillTile(KillReason reason);
  /// Loosens whatever ice holds the tile or hangs on it.
  void ResetIceCheckJoint();
  /// Makes the tile new again, for the pool.
  void ResetTile();
  /// Sizes the collider for a stone or a letter, as `props` say.
  void FitCollider();

  void OnEnable() override;
  void OnContact(Collider& other) override;

  gameConstructor& game;
  letterProperties props;
  Body& body;
  changeTileset& look;
  TileMotion& motion;
  Port<TileTrap> trap;

  /// Not in the formed word.
  bool clickable = true;
  /// It has landed once.
  bool collided = false;
  /// Its kill sequence has begun.
  bool Destroying = false;

 private:
  friend class TileRef;

  void Land();
  Routine DeathDelay(float seconds);
  void TakePunch();
  void Toggle();

  Collider& collider_;
  char32_t letter_ = 0;
  Tracked use_;
};

}  // namespace tavomi
