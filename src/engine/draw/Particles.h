#pragma once

#include <span>
#include <vector>

#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"
#include "engine/time/Time.h"

namespace tavomi {

/// What an emitter gives off. Lengths are in its object's own units, so canvas units on a canvas;
/// angles are degrees, anticlockwise from the object's x axis.
struct ParticleStyle {
  /// Each particle draws its own value from such a range.
  struct Range {
    constexpr Range(float only = 0) : min(only), max(only) {}
    constexpr Range(float min, float max) : min(min), max(max) {}
    float min, max;
  };

  /// Without one, a particle is a plain box, `aspect` times as high as wide, or with `round` a dot.
  Sprite sprite;
  float aspect = 1;
  bool round = false;
  /// Each particle takes one of them.
  std::vector<Color> colors{kWhite};

  /// How many come at once on `Play`, and then how many a second.
  int burst = 0;
  float rate = 0;
  /// For how many seconds the rate lasts; 0 is until `Stop`.
  float duration = 0;
  bool playOnEnable = true;

  /// They start anywhere in a box of this size, and up to `radius` from there.
  Vec2 area{0};
  float radius = 0;
  /// They fly off within a fan of `spread` about `direction`. A full circle from a `radius` flies outwards.
  float direction = 90;
  float spread = 360;
  Range speed;
  /// Pulls down the screen, however the emitter is turned.
  float gravity = 0;
  /// Roughly the share of its speed that a particle loses each second.
  float drag = 0;

  Range life = 1;
  /// The width.
  Range size = 1;
  Range rotation;
  /// Degrees a second, either way: in the plane, and tumbling like a coin or a scrap of paper.
  Range spin, tumble;
  /// The size at the end of its life, as a share of that at the start.
  float endScale = 1;
  /// The last share of its life, during which it fades out.
  float fade = 0.3f;

  /// Whether particles move with the emitter, or stay behind in the world.
  bool attached = false;
  Clock clock = Clock::Game;
};

/// In world units, or in the emitter's own when it is `attached`.
struct Particle {
  Vec2 position, velocity;
  float gravity;
  float size;
  float rotation, spin;
  float turn, tumble;
  float age, life;
  Color color;
};

/// An emitter and its particles, which vanish when it is deactivated. They draw on a random source of
/// their own, so no effect changes the course of a game.
class Particles final : public Graphic {
 public:
  explicit Particles(ParticleStyle style) : style(std::move(style)) {}

  /// May be changed at any time. Copy it to make a second emitter of the kind.
  ParticleStyle style;
  /// Holds emission, flight and ageing still, for a caller that moves the particles itself.
  bool paused = false;

  /// Starts emitting from the beginning, no longer paused. Particles that are in the air fly on.
  void Play();
  void Stop() { emitting_ = false; }
  void Clear();
  void Emit(int count);
  /// Whether it emits, or any particle is left.
  bool IsPlaying() const { return emitting_ || due_ >= 1 || !particles_.empty(); }

  /// To read and to change, within this frame.
  std::span<Particle> Live() { return particles_; }

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void Draw(const Painter& painter) const override;

 private:
  void Fly(Particle& particle, Vec2 down, float seconds) const;
  Particle Spawn(const Affine& placement) const;

  std::vector<Particle> particles_;
  bool emitting_ = false;
  float elapsed_ = 0;
  /// Particles that the next frame owes. A burst waits here until its emitter has been put in place.
  float due_ = 0;
};

}  // namespace tavomi
