/*
 * Emits particles, flies them and draws them as sprites or flat shapes. Play and the rate add to a
 * count of particles owed; OnFrame moves the living, removes the expired and then spawns the whole
 * part of that debt, so newcomers do not fly in the frame that spawns them. Spawn rolls a
 * particle's values from the style and places it in world units, or in the emitter's own when
 * attached, and Draw picks the matching painter.
 */
#include "engine/draw/Particles.h"

#include "engine/Engine.h"
#include "engine/base/Global.h"
#include "engine/base/Random.h"
#include "engine/draw/Painter.h"

namespace tavomi {
namespace {

constexpr float kFullCircle = 360;

struct Dice : Random {
  Dice() : Random(~Engine::Get().Seed()) {}

  float In(ParticleStyle::Range range) { return Float(range.min, range.max); }
  float EitherWay(ParticleStyle::Range range) { return Int(0, 2) == 0 ? In(range) : -In(range); }
  float About0(float width) { return Float(-width / 2, width / 2); }
};

// The square root of the area scale, so 2 by 8 gives 4; a mirrored placement has a negative
// determinant.
float UnitOf(const Affine& placement) { return std::sqrt(std::abs(placement.Determinant())); }

}  // namespace

void Particles::Play() {
  emitting_ = true;
  paused = false;
  elapsed_ = 0;
  due_ += style.burst;
}

void Particles::Clear() {
  particles_.clear();
  due_ = 0;
}

void Particles::Emit(int count) {
  if (count <= 0) return;
  const Affine placement = style.attached ? Affine() : GetObject().WorldTransform();
  for (int i = 0; i < count; ++i) particles_.push_back(Spawn(placement));
}

void Particles::OnEnable() {
  if (style.playOnEnable && !emitting_) Play();
}

void Particles::OnDisable() {
  Stop();
  Clear();
}

void Particles::OnFrame() {
  const float seconds = Time::Delta(style.clock);
  if (paused || seconds == 0 || !IsPlaying()) return;

  Vec2 down(0, -1);
  if (style.attached) {
    const Affine world = GetObject().WorldTransform();
    // Scaling by the unit first leaves a length of 1 after the inverse when both axes are scaled
    // alike, so an attached emitter's gravity stays in its own units.
    down = world.Inverse().Vector(down * UnitOf(world));
  }
  for (Particle& particle : particles_) Fly(particle, down, seconds);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  if (emitting_) {
    const bool endless = style.duration == 0;
    // The last frame counts just for what is left: with 0.05 seconds to go, a frame of 0.1 adds
    // 0.05 seconds' worth.
    due_ += style.rate * (endless ? seconds : std::clamp(style.duration - elapsed_, 0.f, seconds));
    elapsed_ += seconds;
    // A pure burst is over at once, while a stream may be turned down to nothing and up again.
    emitting_ = endless ? style.rate > 0 || style.burst == 0 : elapsed_ < style.duration;
    // Sums of fractions may end just short, and cutting 9.9998 down to 9 would lose a particle.
    if (!emitting_) due_ = std::round(due_);
  }
  const int count = static_cast<int>(due_);
  due_ -= count;
  Emit(count);
}

void Particles::Fly(Particle& particle, Vec2 down, float seconds) const {
  particle.age += seconds;
  // Dividing keeps a strong drag from turning a particle round: 3 over half a second divides by
  // 2.5, where subtracting that share would leave -0.5 of the speed.
  particle.velocity = (particle.velocity + down * particle.gravity * seconds) / (1 + style.drag * seconds);
  particle.position += particle.velocity * seconds;
  particle.rotation += particle.spin * seconds;
  particle.turn += particle.tumble * seconds;
}

Particle Particles::Spawn(const Affine& placement) const {
  Dice& dice = Global<Dice>();
  const Vec2 heading = Direction(style.direction + dice.About0(style.spread));
  const Vec2 outwards = style.spread >= kFullCircle ? heading : Direction(dice.About0(kFullCircle));
  Vec2 start{dice.About0(style.area.x), dice.About0(style.area.y)};
  // The root spreads them evenly over the disc: about a quarter of them start within half the
  // radius, which is a quarter of the area.
  start += outwards * style.radius * std::sqrt(dice.Float(0, 1));
  const float unit = UnitOf(placement);
  return {.position = placement.Point(start),
          .velocity = placement.Vector(heading * dice.In(style.speed)),
          .gravity = style.gravity * unit,
          .size = dice.In(style.size) * unit,
          .rotation = dice.In(style.rotation),
          .spin = dice.EitherWay(style.spin),
          .turn = 0,
          .tumble = dice.EitherWay(style.tumble),
          .age = 0,
          .life = dice.In(style.life),
          .color = style.colors.empty() ? kWhite : dice.Pick(style.colors)};
}

void Particles::Draw(const Painter& painter) const {
  if (particles_.empty()) return;
  const Vec2 native = style.sprite ? style.sprite.NativeSize() : Vec2(0);
  const Vec2 proportions(1, native.x > 0 ? native.y / native.x : style.aspect);

  for (const Particle& particle : particles_) {
    const float lived = particle.life > 0 ? particle.age / particle.life : 1;
    const Vec2 half = proportions * (particle.size * Lerp(1.f, style.endScale, lived) / 2);
    Color tint = particle.color * color;
    if (style.fade > 0) tint.a *= std::min((1 - lived) / style.fade, 1.f);

    const Vec2 right = Direction(particle.rotation);
    // The cosine narrows the width as the particle tumbles: nothing at 90 degrees, mirrored
    // beyond.
    const Affine placement{right * std::cos(Radians(particle.turn)), {-right.y, right.x}, particle.position};
    const Painter placed = style.attached ? painter.Placed(placement) : painter.PlacedInWorld(placement);
    if (style.sprite) {
      placed.Picture(style.sprite, {-half, half}, tint);
    } else {
      placed.Box({-half, half}, tint, style.round ? std::min(half.x, half.y) : 0);
    }
  }
}

}  // namespace tavomi
