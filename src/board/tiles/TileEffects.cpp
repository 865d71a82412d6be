/*
 * Builds the visual effects of tiles from particles, images, circles and tweens. The one-shot
 * effects stand on their own at a point and start from `Brief`, which also sets the time of their
 * removal, so whatever they show has to finish within it. The loops hang on a parent and are
 * returned, running until the caller or the parent's end removes them. The chips wait for the
 * caller to play them.
 */
#include "board/tiles/TileEffects.h"

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/draw/Image.h"
#include "engine/draw/Shapes.h"

namespace tavomi::effects {
namespace {

// In front of the tiles, which lie at -0.5.
constexpr float kEffectZ = -1.5f;

constexpr Color kGreen = Color::Hex(0x58d68d);
constexpr Color kGold = Color::Hex(0xf6c445);
constexpr Color kFire = Color::Hex(0xf8803c);
constexpr Color kRed = Color::Hex(0xe54c58);
constexpr Color kIce = Color::Hex(0x8fd0f2);
constexpr Color kSmoke = Color::Hex(0x9aa3b5);

/// Bits that fly off in all directions and are gone within `seconds`.
ParticleStyle Scatter(Sprite sprite, std::vector<Color> colors, int count, float size, float seconds) {
  // The longest life is 0.95 of `seconds`, so an effect that passes its own duration is not
  // removed while bits are still flying.
  return {.sprite = sprite,
          .round = true,
          .colors = std::move(colors),
          .burst = count,
          .radius = size,
          .speed = {1.2f, 3},
          .drag = 3,
          .life = {seconds * 0.6f, seconds * 0.95f},
          .size = {size * 0.6f, size},
          .rotation = {0, 360},
          .spin = {60, 300},
          .endScale = 0.3f};
}

// A puff lives up to 0.55 seconds, so the object that carries it must last longer. It grows as it
// fades: one of 0.4 ends at 0.64.
ParticleStyle Smoke(int count) {
  return {.sprite = "effects/puff",
          .colors = {kSmoke.WithAlpha(0.8f)},
          .burst = count,
          .radius = 0.2f,
          .speed = {0.4f, 1},
          .drag = 2,
          .life = {0.35f, 0.55f},
          .size = {0.25f, 0.4f},
          .rotation = {0, 360},
          .endScale = 1.6f,
          .fade = 0.7f};
}

// Grows fast and fades late: halfway through, the scale is already about 0.91 while the opacity is
// still about 0.88. The object ends up invisible but is not destroyed, so its parent has to take
// it along.
void Swell(Object& object, float seconds) {
  object.scale = Vec2(0.3f);
  tween::Scale(object, 1, seconds).With(Ease::OutCubic);
  tween::Fade(object, 0, seconds).With(Ease::InCubic);
}

void Ring(Object& parent, Color color, float size, float seconds) {
  Object& ring = parent.AddChild("Ring", {}, Vec2(size));
  // Tied to the size, so that small and large rings keep the same proportions.
  ring.Add<Circle>(color, size / 14);
  Swell(ring, seconds);
}

Object& InFront(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  object.z = -0.1f;
  return object;
}

// Does not play by itself, so a tile can carry its chips unseen until the returned particles are
// started.
Particles& Chips(Object& parent, std::vector<Color> colors, float reach) {
  return InFront(parent, "Chips")
      .Add<Particles>(ParticleStyle{.sprite = "effects/shard",
                                    .colors = std::move(colors),
                                    .burst = 9,
                                    .playOnEnable = false,
                                    .radius = reach,
                                    .speed = {2, 5},
                                    .gravity = 16,
                                    .life = {0.35f, 0.55f},
                                    .size = {0.2f, 0.4f},
                                    .rotation = {0, 360},
                                    .spin = {100, 400}});
}

}  // namespace

// The caller need not clean up, but must not keep the reference for longer than `seconds`.
Object& Brief(std::string name, Vec2 at, float seconds) {
  Object& effect = Object::Create(std::move(name));
  effect.position = at;
  effect.z = kEffectZ;
  effect.DestroyAfter(seconds);
  return effect;
}

// Leaves the image on the parent when it has faded, so this suits parents that are soon destroyed.
void Bloom(Object& parent, Sprite sprite, Color color, float size, float seconds) {
  Object& bloom = parent.AddChild("Bloom", {}, Vec2(size));
  bloom.Add<Image>(sprite, color);
  Swell(bloom, seconds);
}

void TilePop(Vec2 at) {
  // Slightly longer than the ring's 0.3 seconds and the bits' 0.31.
  Object& pop = Brief("TilePop", at, 0.33f);
  Ring(pop, kGreen, 0.95f, 0.3f);
  pop.Add<Particles>(Scatter({}, {kGreen, kWhite}, 9, 0.14f, 0.33f));
}

void IceKillPart(Vec2 at) {
  Object& shatter = Brief("IceKillPart", at, 0.54f);
  Bloom(shatter, "traps/ice", kIce, 0.9f, 0.35f);
  ParticleStyle shards = Scatter("effects/shard", {kIce, kWhite}, 12, 0.24f, 0.54f);
  // Added to the common scatter so that the shards drop as they fly apart.
  shards.gravity = 8;
  shatter.Add<Particles>(std::move(shards));
}

void MagnetKill(Vec2 at) {
  Object& discharge = Brief("MagnetKill", at, 0.36f);
  Ring(discharge, kRed, 1.3f, 0.34f);
  discharge.Add<Particles>(Scatter("effects/bolt", {kGold, kWhite}, 8, 0.3f, 0.36f));
}

void BoomKillAnim(Vec2 at) {
  // Set by the smoke, which can last 0.55 seconds, and not by the shorter bloom.
  Object& boom = Brief("BoomKillAnim", at, 0.6f);
  boom.Add<Particles>(Smoke(4));
  Bloom(boom, "effects/impact", kWhite, 1.1f, 0.35f);
}

void SpyKillAnim(Vec2 at) {
  constexpr float kRise = 0.35f;
  // The effect itself sits 0.35 above the tile, and its smoke and disguise hang as far below it,
  // so both start at `at`.
  Object& escape = Brief("SpyKillAnim", at + Vec2(0, kRise), 0.8f);
  AudioManager::AddEffectSource(escape, Clip{"board/spy-caught"}).Play();
  escape.AddChild("Smoke", {0, -kRise}).Add<Particles>(Smoke(7));

  Object& disguise = escape.AddChild("Disguise", {0, -kRise}, Vec2(0.62f));
  disguise.Add<Circle>(kSmoke);
  disguise.Add<Image>("traps/spy");
  tween::MoveY(disguise, kRise, 0.6f).With(Ease::OutCubic);
  tween::Rotate(disguise, 25, 0.6f);
  // Waits while the disguise rises, then is through at 0.65 seconds, before the whole effect goes
  // at 0.8.
  tween::Fade(disguise, 0, 0.3f).Delay(0.35f);
}

void PunchedAnim(Vec2 at) {
  Object& punch = Brief("PunchedAnim", at, 0.4f);
  Bloom(punch, "effects/impact", kWhite, 1, 0.25f);
  punch.Add<Particles>(Scatter("effects/sparkle", {kGold, kWhite}, 6, 0.26f, 0.4f));
}

void BulletKillAnim(Vec2 at) {
  Object& hit = Brief("BulletKillAnim", at, 0.4f);
  Ring(hit, kFire, 0.9f, 0.28f);
  hit.Add<Particles>(Scatter("effects/shard", {kFire, kGold, kSmoke}, 8, 0.18f, 0.4f));
}

void CuttedSprite(Vec2 at, float scale) {
  Object& cut = Brief("CuttedSprite", at, 0.4f);
  // A random angle, so that several cuts in a row do not look alike.
  cut.rotation = Rng().Float(0, 359);
  cut.scale = Vec2(scale);
  Bloom(cut, "effects/slash", kRed, 1.2f, 0.4f);
}

// Returns the rocket so that the caller can dress it; it is gone after two seconds, together with
// its flame and anything added to it.
Object& SummonSwap(Vec2 at, Vec2 scale) {
  constexpr float kAscentSeconds = 2;
  // An object of its own, so the smoke stays at the start while the rocket leaves.
  Brief("SummonSmoke", at - Vec2(0, 0.3f), 0.6f).Add<Particles>(Smoke(8));
  Object& rocket = Brief("SummonSwap", at, kAscentSeconds);
  rocket.scale = scale;
  Flame(rocket);
  // Starts slowly: after one of its two seconds the rocket has covered an eighth of the climb.
  tween::MoveY(rocket, 5, kAscentSeconds).With(Ease::InCubic);
  return rocket;
}

Object& IceLoop(Object& parent) {
  Object& snow = InFront(parent, "Snow");
  // Three flakes a second that live about one second each keep some three in view.
  snow.Add<Particles>(ParticleStyle{.round = true,
                                    .rate = 3,
                                    .area = {1.1f, 0.9f},
                                    .direction = -90,
                                    .spread = 30,
                                    .speed = {0.2f, 0.4f},
                                    .life = {0.8f, 1.2f},
                                    .size = {0.05f, 0.1f},
                                    .attached = true});
  return snow;
}

Object& MagnetLoop(Object& parent) {
  constexpr float kPeriod = 1.5f;
  Object& field = InFront(parent, "MagnetLoop");
  field.size = Vec2(1.3f);
  field.scale = Vec2(2.1f);
  // Hidden until the first step of the tween below, which would otherwise leave the ring in full
  // view at its widest.
  field.alpha = 0;
  field.Add<Circle>(kRed, 0.05f);
  // The ring closes in from 1.3 * 2.1 = 2.73 to 1.3, then jumps back out.
  tween::Scale(field, 1, kPeriod).With(Ease::InQuad).Loop();
  // The sine is 0 at both ends of the phase and lifts the opacity to 0.7 in the middle, which
  // hides that jump. Both tweens must keep the same period, or it would show.
  tween::Value(field, 0, 180, kPeriod, [&field](float phase) {
    field.alpha = 0.7f * std::sin(Radians(phase));
  }).Loop();
  return field;
}

Object& SparksEmitter(Object& parent) {
  Object& sparks = InFront(parent, "Sparks");
  sparks.Add<Particles>(ParticleStyle{.sprite = "effects/bolt",
                                      .colors = {kGold, kRed},
                                      .rate = 5,
                                      .area = {1.2f, 1.3f},
                                      .life = {0.15f, 0.3f},
                                      .size = {0.25f, 0.4f},
                                      .rotation = {-40, 40},
                                      .attached = true});
  return sparks;
}

Object& SummonPress(Object& parent) {
  Object& marker = InFront(parent, "SummonPress");
  // The burst makes the marker visible at once, and the rate then keeps it going.
  marker.Add<Particles>(ParticleStyle{.sprite = "effects/sparkle",
                                      .colors = {kGold, kWhite},
                                      .burst = 4,
                                      .rate = 10,
                                      .area = {1.2f, 1.1f},
                                      .spread = 10,
                                      .speed = {0.8f, 1.4f},
                                      .life = {0.3f, 0.5f},
                                      .size = {0.2f, 0.34f},
                                      .attached = true});
  return marker;
}

Object& Flame(Object& parent) {
  Object& flame = parent.AddChild("Flame");
  // The opposite sign to `InFront`, which puts the fire behind the object it drives.
  flame.z = 0.1f;
  Object& fire = flame.AddChild("Fire", {0, -0.6f}, {1.2f, 1.3f});
  // With the pivot near one end, the flicker stretches the flame mostly towards the other and
  // leaves its root almost still.
  fire.pivot.y = 0.85f;
  fire.Add<Image>("effects/flame");
  tween::Scale(fire, {0.88f, 1.2f}, 0.07f).PingPong();
  // Not marked as attached, unlike the particles of the other loops.
  flame.AddChild("Embers", {0, -0.95f})
      .Add<Particles>(ParticleStyle{.round = true,
                                    .colors = {kFire, kGold},
                                    .rate = 30,
                                    .area = {0.6f, 0.2f},
                                    .speed = {0.3f, 1.2f},
                                    .life = {0.25f, 0.5f},
                                    .size = {0.1f, 0.22f}});
  return flame;
}

void PillShine(Object& parent, bool vowel) {
  Object& shine = InFront(parent, "PillShine");
  // The parent lives on, so the shine needs a timer of its own; 0.6 seconds outlast the bloom's
  // 0.5 and the bits' 0.52.
  shine.DestroyAfter(0.6f);
  Bloom(shine, "effects/sparkle", vowel ? kGold : kGreen, 2, 0.5f);
  shine.Add<Particles>(Scatter("effects/sparkle", {kWhite, kGreen}, 5, 0.35f, 0.55f));
}

Particles& IceChips(Object& parent) { return Chips(parent, {kIce, kWhite}, 0.4f); }
// Spread wider than the ice, since a stone measures three tiles each way.
Particles& StoneChips(Object& parent) { return Chips(parent, {kSmoke, kSmoke.Shaded(0.6f)}, 1.5f); }

}  // namespace tavomi::effects
