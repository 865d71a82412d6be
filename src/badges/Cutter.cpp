/*
 * Cuts the tiles along a random slanted line and scores them. `CutIfReady` guards the equipped
 * badge and starts its cooldown, while a lucky roll calls `Cut` directly. `Cut` gathers the tiles
 * with a ray before it shows the blade, and `CutCo` then kills them one after another and adds the
 * points in one go.
 */
#include "badges/Cutter.h"

#include "badges/MatchBadges.h"
#include "board/gameConstructor.h"
#include "board/tiles/TileEffects.h"
#include "core/audio/AudioManager.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kCutBig{"badges/cut"};
constexpr Sprite kBlade{"badges/effects/blade"};

constexpr float kEndX = 3.8f;
constexpr float kLowest = -3, kHighest = 1;
constexpr float kReach = 7;

/// The blade crosses the board and leaves a gash that closes behind it.
void ShowCutterTrail(Vec2 left, Vec2 right) {
  constexpr float kDelay = 0.1f, kSeconds = 0.2f, kClosing = 0.35f;
  const float length = Length(right - left);
  Object& trail = effects::Brief("CutterTrail", left, kDelay + kSeconds + kClosing);
  trail.rotation = Degrees(std::atan2(right.y - left.y, right.x - left.x));

  Object& gash = trail.AddChild("Gash", {}, {0, 0.14f});
  // Pinned at its left end, so that the gash grows to the right, behind the blade.
  gash.pivot.x = 0;
  gash.Add<RoundedRect>(palette::kRed, kFullyRound);
  tween::Resize(gash, {length, gash.size.y}, kSeconds).Delay(kDelay);
  tween::ScaleY(gash, 0, kClosing).Delay(kDelay + kSeconds);

  Object& blade = trail.AddChild("Blade", {}, {1.5f, 0.5f});
  blade.Add<Image>(kBlade);
  tween::MoveX(blade, length, kSeconds).Delay(kDelay).Then([&blade] { blade.SetActive(false); });
}

}  // namespace

void Cutter::CutIfReady() {
  BadgeSlot* slot = badges_.bar.Find(BadgeId::Cutter);
  if (!slot || !slot->control.IsReady() || badges_.game.state.GameOver) return;
  // The cooldown starts before the cut, so the slot is no longer ready if the next danger round
  // comes at once. No price is taken on this path.
  slot->control.ReviveBadge();
  Cut();
}

void Cutter::Cut() {
  const Vec2 right{kEndX, Rng().Float(kLowest, kHighest)};
  const Vec2 left{-kEndX, Rng().Float(kLowest, kHighest)};
  std::vector<TileRef> hits;
  // The ends are 7.6 apart in x, so the length is never zero and the division gives a unit
  // direction. The ray itself is 7 long: on a level cut it runs from x = -3.8 to 3.2.
  for (const physics::Hit& hit :
       physics::RaycastAll(left, (right - left) / Length(right - left), kReach, BoomMask)) {
    if (touchController* tile = touchController::Of(hit.object)) hits.emplace_back(*tile);
  }

  ShowCutterTrail(left, right);
  badges_.game.effects.ShakeCam(0.1f, 0.15f);
  badges_.game.effects.FlashScreen();
  AudioManager::PlayEffect2(kCutBig);
  Run(CutCo(std::move(hits)));
}

Routine Cutter::CutCo(std::vector<TileRef> hits) {
  int cut = 0;
  for (const TileRef& tile : hits) {
    if (tile) {
      // Only tiles that still exist at their turn count: of 6 hits with one gone by then, 5 score.
      tile->KillTile(KillReason::Cutter);
      ++cut;
    }
    co_await Frames(2);
  }

  gameConstructor& game = badges_.game;
  // Once the match is over, the score stays as it is.
  if (game.state.GameOver) co_return;
  game.stats.score += cut;
  game.hud.score.UpdateScoreNoAnim(game.stats.score);
}

}  // namespace tavomi
