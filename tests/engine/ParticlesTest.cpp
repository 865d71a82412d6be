/*
 * Checks how many particles an emitter makes, when it ends and where they fly, in frames of game
 * time that may stand still.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/draw/Particles.h"

namespace tavomi {
namespace {

struct ParticlesTest : testing::Test {
  Engine engine;
  Object& emitter = Object::Create("emitter");
};

TEST_F(ParticlesTest, EmitsItsBurstAndRateThenEndsWithoutTouchingTheGamesDice) {
  // A copy of the game's generator; if the particles drew from the original, the next numbers of
  // the two would differ at the end.
  Random untouched = Rng();
  Time::SetScale(0);
  Particles& coins = emitter.Add<Particles>(
      ParticleStyle{.burst = 3, .rate = 50, .duration = 0.2f, .life = 1, .clock = Clock::Real});
  engine.Step(0.5f);
  // 3 at once and 50 * 0.2 = 10 over the duration, on the real clock because game time is stopped.
  EXPECT_EQ(coins.Live().size(), 13u);

  coins.paused = true;
  engine.Step(2);
  EXPECT_EQ(coins.Live().size(), 13u);
  coins.paused = false;
  engine.Step(1);
  EXPECT_FALSE(coins.IsPlaying());
  EXPECT_EQ(Rng().Int(0, 1000000), untouched.Int(0, 1000000));

  coins.Emit(35);
  emitter.SetActive(false);
  emitter.SetActive(true);
  engine.Frame();
  // Switching on starts afresh: the 35 are gone, and one frame is too short for the rate to add to
  // the burst.
  EXPECT_EQ(coins.Live().size(), 3u);
}

TEST_F(ParticlesTest, FliesInTheEmittersUnitsAndFallsDownTheScreen) {
  for (bool attached : {false, true}) {
    Object& cone = emitter.AddChild("cone");
    Particles& particles = cone.Add<Particles>(ParticleStyle{
        .burst = 1, .spread = 0, .speed = 100, .gravity = 200, .life = 2, .attached = attached});
    cone.position = {5, 0};
    cone.scale = Vec2(0.01f);
    cone.rotation = -90;
    engine.Frame();
    engine.Step(1);

    const Vec2 position = particles.Live()[0].position;
    // A scale of 0.01 turns speed 100 into 1 unit to the right after the turn, and gravity 200
    // into a fall of 2 / 2 = 1, straight down despite the turn. Attached particles keep positions
    // in the cone's own units, so those are converted first.
    EXPECT_LT(Length((attached ? cone.WorldTransform().Point(position) : position) - Vec2(6, -1)), 0.03f);
  }
}

}  // namespace
}  // namespace tavomi
