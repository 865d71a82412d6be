/*
 * Carries a pooled tile from activation to removal. OnEnable fits it to its props, OnContact lands
 * it and watches the losing height, and OnTouchUp turns a tap into a punch, a hit on a stone, the
 * end of a spy or a change to the formed word. KillTile sets Destroying, which shuts out further
 * taps and kills until ResetTile clears it for the next use.
 */
#include "board/touchController.h"

#include "board/KillSequence.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Utf8.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

constexpr Clip kTouch{"board/touch"};
constexpr Clip kCrash{"board/land"};
constexpr Clip kPunchAudio{"board/punch"};

constexpr LayerMask kSupports = BoomMask | MaskOf(layer::kFloor);

/// How long a tile may stay above the losing height.
constexpr float kDeathDelay = 1;
constexpr float kStoneDeathDelay = 2.5f;

}  // namespace

// Tied to the life of this use and not to the object, which outlives it in the pool. ResetTile
// renews use_, and that empties the older handles.
TileRef::TileRef(touchController& tile) : Ref(tile, tile.use_.Life()) {}

touchController::touchController(gameConstructor& game)
    : game(game),
      body(GetObject().Add<Body>(Movement::Vertical)),
      look(GetObject().Add<changeTileset>(*this)),
      motion(GetObject().Add<TileMotion>(*this, look.ChildSprite())),
      collider_(GetObject().Add<Collider>(Shape::Box(geometry::kTileSize))) {}

void touchController::SetLetter(char32_t letter) {
  letter_ = letter;
  GetObject().name = utf8::Encode(letter);
}

void touchController::SetSelected(bool selected) {
  clickable = !selected;
  look.SetPressed(selected);
}

// The layer, collider and look are all derived from props here, so props must be filled in before
// the tile is activated.
void touchController::OnEnable() {
  if (props.OriginalIce) GetObject().layer = layer::kIceTrap;
  FitCollider();
  look.PopulateTile();
}

void touchController::FitCollider() {
  collider_.shape = Shape::Box(props.IsBig ? geometry::kStoneSize : geometry::kTileSize);
}

void touchController::ResetTile() {
  use_.Renew();
  props = {};
  collided = Destroying = false;
  clickable = true;
  // A tile that was once an ice trap keeps the ice layer in its later lives, which every mask of
  // the board treats as it treats plain tiles.
  GetObject().order.reset();
  motion.Reset();
  look.Strip();
}

void touchController::OnContact(Collider& other) {
  const bool support = (kSupports & MaskOf(other.GetObject().layer)) != 0;
  // Something higher than this tile does not support it, so being landed on from above neither
  // lands the tile nor starts a countdown.
  if (!support || other.GetObject().WorldPosition().y > Position().y || game.state.GameEnded) return;
  if (!collided) Land();
  // In a challenge a tile still lands, but makes no crash sound and is not checked against the
  // heights.
  if (game.mode.onChallenge) return;

  if (!props.IsFrozen && !AudioManager::Collision().IsPlaying()) AudioManager::Collide(kCrash);
  if (Position().y >= geometry::kLoseHeight) {
    Run(DeathDelay(props.IsBig ? kStoneDeathDelay : kDeathDelay));
    game.danger.GameoverNOPause(props.IsBig);
  } else if (Position().y > geometry::kDangerHeight) {
    game.danger.AddDeathObj(*this);
  }
}

void touchController::Land() {
  collided = true;
  body.velocity = {};
  look.RemoveTrapTail();
  if (!props.IsBig) return;
  look.BigFaceState(StoneMood::HasFallen);
  game.effects.ShakeCam(0.2f, 0.2f);
}

Routine touchController::DeathDelay(float seconds) {
  co_await Seconds(seconds);
  // Height and state are read again after the wait, so a tile that has sunk or begun to leave in
  // the meantime does not end the game.
  if (Position().y > geometry::kLoseHeight && !Destroying) game.ending.TileStayedOnTop(*this);
}

void touchController::OnTouchUp() {
  if (!game.state.CanType() || game.state.GameEnded || Destroying) return;
  if (Position().y > geometry::kLoseHeight && !props.IsBig) return;
  // Tested before the burnt check, so that knuckles can remove a burnt tile, which cannot be
  // selected.
  if (game.badgeState.Punch != PunchMode::None) return TakePunch();
  if (props.IsBurnt()) return;

  if (props.IsBig) {
    --props.BigHealth;
    trap->BigBehavior();
  } else if (props.IsSpy) {
    KillTile(KillReason::SpyTapped);
  } else {
    Toggle();
  }
  AudioManager::PlaySingle(kTouch);
  game.longWord.AnimateSelectedTiles();
}

void touchController::TakePunch() {
  const bool knuckles = game.badgeState.Punch == PunchMode::Knuckles;
  // A plain punch works on Normal tiles only, knuckles on any. A refused punch still uses up the
  // tap, so the tile is not selected instead.
  if ((!knuckles && !props.Normal) || game.stats.score < PunchCost(knuckles)) return;

  game.badges->PunchUsed(knuckles);
  game.word.Remove(*this);
  AudioManager::PlaySingle(kPunchAudio);
  KillTile(KillReason::Punch);
}

// Does not flip clickable itself: the formed word does that through SetSelected, and the next tap
// then takes the other branch. An active spy shuffles the word only when a letter is added.
void touchController::Toggle() {
  if (clickable) {
    game.word.Add(*this);
    if (game.state.SpyActive > 0) {
      game.word.RandomizeWord();
      game.trapRules->ShowSpy();
    }
  } else {
    game.word.Remove(*this);
  }
  motion.TapPulse();

  game.wordCheck.CheckWordChallengeMatch();
  if (game.state.OnSkillbarTuto) game.tutorial->CheckSwipeAnimOnTuto(game.wordCheck.IsCurWordValid());
}

void touchController::KillTile(KillReason reason) {
  if (game.mode.onChallenge || !InPlay()) return;
  // Set before the sequence starts, so that a second request, even one made from within it, stops
  // at InPlay.
  Destroying = true;
  Run(KillSequence(*this, reason));
}

void touchController::ResetIceCheckJoint() {
  // Tested first because an ice trap made by Make also has Ice set and would otherwise end up in
  // the branch for its victims.
  if (props.OriginalIce) {
    trap->KillOriginalIce();
  } else if (props.Ice != IceState::None) {
    trap->DeJoint();
  }
}

}  // namespace tavomi
