/*
 * Runs an animator through frames longer than its clips and reads back the float x that their
 * tracks write, so events, clip changes and loops have to happen inside a single frame.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"

namespace tavomi {
namespace {

using testing::ElementsAre;

struct AnimatorTest : testing::Test {
  Engine engine;
  Object& hand = Object::Create("hand");
  Animator& animator = hand.Add<Animator>();
  float x = -1;
  std::vector<float> events;
};

TEST_F(AnimatorTest, ALongFrameSendsEveryEventWithItsOwnPose) {
  const auto note = [this] { events.push_back(x); };
  animator.AddClip("In").Track(x, {{0, 0}, {1, 10, Ease::Linear}}).At(0.5f, note).Then("Idle");
  animator.AddClip("Idle").Track(x, {{0.5f, 20}, {1, 30, Ease::InQuad}}).At(1, note).At(0, note).Loop();
  // In takes 1 s of this, Idle another 1 s, and 0.75 s of Idle's second round remain: halfway from
  // 20 to 30, where InQuad gives 20 + 10 * 0.25 = 22.5.
  engine.Frame(2.75f);
  EXPECT_THAT(events, ElementsAre(5, 20, 30, 20));
  EXPECT_EQ(x, 22.5f);

  hand.SetActive(false);
  hand.SetActive(true);
  EXPECT_TRUE(animator.IsIn("In"));
  EXPECT_EQ(x, 0);
}

TEST_F(AnimatorTest, AnEventMayPauseSwitchOrDestroy) {
  animator.AddClip("Demo")
      .Track(x, {{0, 0}, {4, 4, Ease::Linear}})
      .At(1, [this] { animator.speed = 0; })
      .At(2, [this] { animator.Play("Out"); })
      .At(3, [] { FAIL(); });
  animator.AddClip("Out").At(1, [this] { hand.Destroy(); }).At(2, [] { FAIL(); });
  engine.Frame(5);
  engine.Frame(5);
  EXPECT_EQ(x, 1);

  animator.speed = 1;
  // The clip goes on from 1 s, and its event at 2 s switches to Out; the object is destroyed in
  // the frame after.
  engine.Frame(5);
  EXPECT_TRUE(animator.IsIn("Out"));
  const Ref<Object> handle = hand;
  engine.Frame(5);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace tavomi
