/*
 * Builds the short-lived pictures and particle bursts for ice, stone and bomb. Stone dust and the
 * bomb's blast hang under the object they are given and move with it, while freezing and the
 * stone's death are placed at a point and need no tile. Each effect uses one lifetime for both its
 * object and its particles, so that the particles are spent by the time the object goes.
 */
#include "match/traps/TrapEffects.h"

#include "board/tiles/TileEffects.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Shapes.h"
#include "widgets/Palette.h"

namespace tavomi::effects {
namespace {

constexpr Color kFrost = Color::Hex(0xd2ecf8);
constexpr Color kDust = Color::Hex(0xb4b9c4);
constexpr Color kRubble = Color::Hex(0x8b909b);
constexpr Color kFire = Color::Hex(0xf8803c);
constexpr Color kSoot = Color::Hex(0x5b6479);

/// In front of all tiles, and in their units.
Object& OnTile(Object& tile, std::string name, Vec2 position, float seconds) {
  Object& effect = tile.AddChild(std::move(name), position);
  effect.z = -0.3f;
  effect.DestroyAfter(seconds);
  return effect;
}

// Derives spread, speed and lifetimes from `size` and `seconds`: at 0.22 and 0.8 s, as for ice,
// puffs start at speeds of 0.22 to 0.66 and live 0.48 to 0.76 s, inside the effect's own time.
ParticleStyle Cloud(Color color, int count, float size, float seconds) {
  return {.sprite = "effects/puff",
          .colors = {color.WithAlpha(0.85f)},
          .burst = count,
          .radius = size,
          .speed = {size, size * 3},
          .drag = 3,
          .life = {seconds * 0.6f, seconds * 0.95f},
          .size = {size * 0.7f, size * 1.2f},
          .rotation = {0, 360},
          .endScale = 1.6f,
          .fade = 0.7f};
}

/// A jet of fire that shoots out both ways and thins to nothing.
void Jet(Object& parent, float rotation, float length) {
  Object& jet = parent.AddChild("Jet", {}, {length, 1.1f});
  jet.rotation = rotation;
  jet.Add<Circle>(kFire);
  jet.AddChild("Core").Stretch({0.3f, 0.3f}).Add<Circle>(palette::kGold);
  // Opens from zero width in 0.2 s; the thinning begins at 0.15 s, before the jet is fully open,
  // and ends at 0.4 s.
  jet.scale.x = 0;
  tween::ScaleX(jet, 1, 0.2f).With(Ease::OutQuad);
  tween::ScaleY(jet, 0, 0.25f).Delay(0.15f).With(Ease::InQuad);
}

}  // namespace

void IceFreezeFx(Vec2 at) {
  constexpr float kSeconds = 0.8f;
  Object& frost = Brief("IceFreezeFx", at, kSeconds);
  frost.Add<Particles>(Cloud(kFrost, 5, 0.22f, kSeconds));
  Bloom(frost, "traps/ice", kWhite, 0.95f, kSeconds);
}

void BigFx(Object& stone, Vec2 position, float rotation) {
  constexpr float kSeconds = 0.7f;
  Object& dust = OnTile(stone, "BigFx", position, kSeconds);
  dust.rotation = rotation;
  ParticleStyle style = Cloud(kDust, 7, 0.7f, kSeconds);
  // Replaces what `Cloud` derived from the size of 0.7, a radius of 0.7 and speeds of 0.7 to 2.1,
  // with a tighter and faster spray to one side.
  style.radius = 0.15f;
  style.speed = {1.5f, 5};
  style.direction = 180;
  style.spread = 70;
  dust.Add<Particles>(std::move(style));
}

void BigDeathFx(Vec2 at) {
  constexpr float kSeconds = 0.6f;
  Object& death = Brief("BigDeathFx", at, kSeconds);
  death.Add<Particles>(Cloud(kDust, 14, 0.65f, kSeconds));
  death.Add<Particles>(ParticleStyle{.sprite = "effects/shard",
                                     .colors = {kRubble, kRubble.Shaded(0.7f)},
                                     .burst = 16,
                                     .radius = 0.6f,
                                     .speed = {2, 4.5f},
                                     .gravity = 11,
                                     .life = {0.4f, kSeconds},
                                     .size = {0.2f, 0.45f},
                                     .rotation = {0, 360},
                                     .spin = {100, 400}});
}

void BombFx(Object& bomb) {
  constexpr float kSeconds = 0.9f;
  Object& blast = OnTile(bomb, "BombFx", {}, kSeconds);
  // Two jets at right angles make a cross, spent after 0.4 s; the smoke lasts up to 0.855 s of the
  // blast's 0.9.
  Jet(blast, 0, 22);
  Jet(blast, 90, 26);
  blast.AddChild("Smoke").Add<Particles>(Cloud(kSoot, 10, 1.1f, kSeconds));
  Bloom(blast, "effects/impact", kWhite, 5, 0.5f);
}

}  // namespace tavomi::effects
