/*
 * Connects the lessons to the match: it answers the game's tutorial calls, listens for the use of
 * a badge and for the match's end, and owns the touch blocker that goes with the badge hint.
 */
#include "match/tutorials/Tutorials.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// Keeps touches from the controls and from the tiles.
Object& AddRayBlocker(Object& canvas) {
  Object& blocker = AddBlocker(canvas, "BadgeTutoRayBlocker");
  blocker.SetActive(false);
  blocker.order = order::kHint - 1;
  // The blocker covers the canvas, and this child covers the tiles with a wide trigger collider on
  // the shield layer; being a child, it is switched on and off with its parent.
  Object& shield = blocker.AddChild("Shield");
  shield.layer = layer::kTouchShield;
  shield.z = -10;
  shield.Add<Collider>(Shape::Box(Vec2(4000)), /*trigger=*/true);
  return blocker;
}

}  // namespace

Tutorials::Tutorials(gameConstructor& game)
    : firstLesson(game), trapLesson(game), game_(game), badgeTutoRayBlocker_(AddRayBlocker(game.hud.canvas)) {
  game.tutorial.Connect(*this);
  TouchableOf(badgeTutoRayBlocker_).Click.Connect(*this, [&game](const Pointer&) { game.hud.Blob.Hide(); });
  game.hud.Blob.BadgeUsed.Connect(*this, [this] { HideTutoRayBlocker(); });
  game.ending.Ended.Connect(*this, [this] { OnMatchEnded(); });
}

bool Tutorials::StartSkillbarTuto() {
  // The lesson ends with a tier-up, which a pinned tier would never bring.
  if (Data().progress.lockTierChange) return false;
  firstLesson.Start();
  return true;
}

void Tutorials::ShowTutoBadgeBlob() {
  // The game-over test comes first, so a call refused for that reason does not use up the hint's
  // single showing.
  if (game_.state.GameOver || std::exchange(badgeHintShown_, true)) return;
  game_.hud.Blob.BlobOn(BlobState::UseBadge);
  // The bubble's state is read back, so that the blocker goes up only if this hint is the one
  // showing.
  badgeTutoRayBlocker_.SetActive(game_.hud.Blob.GetBlobState() == BlobState::UseBadge);
}

void Tutorials::OnMatchEnded() {
  firstLesson.Dismiss();
  trapLesson.Abandon();
  HideTutoRayBlocker();
  game_.hud.Blob.ForceHide();
}

}  // namespace tavomi
