/*
 * Sets up two confetti emitters from one shared style, which fixes how a scrap looks and falls.
 * Each function adds its own amount, area and speed, and returns an emitter that is not yet
 * playing.
 */
#include "widgets/Confetti.h"

#include "engine/draw/Canvas.h"
#include "widgets/Palette.h"

namespace tavomi {
namespace {

ParticleStyle Scraps() {
  using namespace palette;
  return {.aspect = 0.55f,
          .colors = {kGreen, kAmber, kBlue, kViolet, kRed, kGold},
          .playOnEnable = false,
          .gravity = 1100,
          .drag = 2.4f,
          .life = {1.8f, 2.8f},
          .size = {22, 32},
          .rotation = {0, 360},
          .spin = {60, 300},
          .tumble = {200, 600},
          .clock = Clock::Real};
}

}  // namespace

Particles& AddConfetti(Object& parent, Vec2 position, int count) {
  ParticleStyle style = Scraps();
  style.burst = count;
  style.radius = 40;
  style.spread = 110;
  style.speed = {500, 1900};
  return parent.AddChild("Confetti", position).Add<Particles>(std::move(style));
}

Particles& AddConfettiRain(Object& parent, float seconds) {
  ParticleStyle style = Scraps();
  style.rate = 45;
  style.duration = seconds;
  // A line as wide as the reference canvas and without height, so scraps start all along the edge.
  style.area = {Canvas::kReferenceSize.x, 0};
  style.direction = -90;
  style.spread = 120;
  style.speed = {100, 600};
  // Raised by the largest scrap, 32 units, so that scraps drift in from beyond the edge instead of
  // popping up in view.
  const Vec2 justAbove(0, style.size.max);
  return parent.AddChild("Confetti", justAbove).Anchor({0.5f, 1}).Add<Particles>(std::move(style));
}

}  // namespace tavomi
