/*
 * Runs a bomb whose radius grows with taps while its fuse burns. DeathMarks resets the radius and
 * starts two routines side by side: one opens and closes the time in which Touched counts, the
 * other beats the marks and shakes the tiles in reach. The routines meet only in radius_, which
 * each mark reads afresh, so a tap shows its effect at the next mark.
 */
#include "badges/effects/BRadiusScript.h"

#include "board/rules/Geometry.h"
#include "board/touchController.h"
#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/draw/Particles.h"
#include "engine/physics/Physics.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kNormal{"badges/effects/boom"};
constexpr Sprite kRed{"badges/effects/boom-red"};
constexpr Clip kApear{"badges/boom-appear"};

/// In its own units, of which the world sees 0.7.
constexpr float kDiameter = 3.6f;
constexpr float kPulseScale = 0.72f;

constexpr float kStartRadius = 0.1f;
/// A tap adds less once the blast is this wide.
constexpr float kWideRadius = 2;
constexpr float kGrowth = 0.09f, kWideGrowth = 0.04f;

constexpr int kMarks = 9;
constexpr int kFirstRedMark = 7;
constexpr float kTrembleSeconds = 0.15f;

Particles& AddRadial(Object& bomb) {
  return bomb.AddChild("Radial").Add<Particles>(
      ParticleStyle{.round = true,
                    .colors = {palette::kGold, palette::kAmber, palette::kRed},
                    .radius = kDiameter / 2,
                    .speed = {3, 6},
                    .drag = 2,
                    .life = {0.25f, 0.45f},
                    .size = {0.1f, 0.22f},
                    .endScale = 0.2f});
}

}  // namespace

BRadiusScript::BRadiusScript()
    : radial_(AddRadial(GetObject())),
      picture_(GetObject().AddChild("Picture", {}, Vec2(kDiameter)).Add<Image>(kNormal)) {
  // Labels are set in canvas units.
  Object& cue = GetObject().AddChild("Cue", {0, -0.25f});
  cue.scale = Vec2(kDiameter / kNormal.NativeSize().x);
  AddLabel(cue, {}, {250, 100}, GetText("BoomTap"), type::kTitle.Sized(72).In(palette::kPale));

  Object& touchArea = GetObject().AddChild("TouchArea");
  touchArea.layer = layer::kBoomMark;
  touchArea.Add<Collider>(Shape::Circle(kDiameter / 2), /*trigger=*/true);
}

void BRadiusScript::DeathMarks() {
  radius_ = kStartRadius;
  Run(SetMarks());
  Run(IsTouchable());
  AudioManager::PlayEffect2(kApear);
}

// Taps count from 0.1 s to 4.85 s. The ninth mark falls at 0.4 + 8 * 0.5 = 4.4 s and its red
// picture ends at 4.8 s, just before taps stop counting.
Routine BRadiusScript::IsTouchable() {
  co_await Seconds(0.1f);
  touchable_ = true;
  co_await Seconds(4.75f);
  pulse_.Cancel();
  touchable_ = false;
}

void BRadiusScript::Touched() {
  if (!touchable_) return;
  radial_.Emit(35);
  AudioManager::AudioTouch();
  // From 0.1, the 22nd tap brings the radius to 2.08, and later ones add 0.04. Only the time for
  // tapping limits it.
  radius_ += radius_ < kWideRadius ? kGrowth : kWideGrowth;
  // A tap during a pulse still widens the blast, but a second tween on the same scale would fight
  // the first.
  if (!pulse_.IsRunning()) pulse_ = tween::Scale(GetObject(), kPulseScale, 0.05f).PingPong(2);
}

Routine BRadiusScript::SetMarks() {
  for (int mark = 1; mark <= kMarks; ++mark) {
    co_await Seconds(mark == 1 ? 0.4f : 0.5f);
    if (mark >= kFirstRedMark) Run(RedMark());
    for (const TileRef& tile : TilesInReach()) {
      if (tile->collided) tile->motion.ShakeTile(kTrembleSeconds);
    }
  }
}

// Lasts 0.4 s, less than the 0.5 s between marks, so one flash is over before the next starts.
Routine BRadiusScript::RedMark() {
  co_await Seconds(0.2f);
  picture_.SetSprite(kRed);
  co_await Seconds(0.2f);
  picture_.SetSprite(kNormal);
}

std::vector<TileRef> BRadiusScript::TilesInReach() const {
  std::vector<TileRef> tiles;
  for (const Object* object : physics::Overlap(Shape::Circle(radius_), {}, BoomMask)) {
    if (touchController* tile = touchController::Of(object)) tiles.emplace_back(*tile);
  }
  // Distance is taken from the origin, where the overlap circle is centred too. Equally distant
  // tiles keep the order of the overlap.
  std::ranges::stable_sort(tiles, {}, [](const TileRef& tile) { return Length(tile->Position()); });
  return tiles;
}

}  // namespace tavomi
