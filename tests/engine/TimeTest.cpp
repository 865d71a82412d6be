/*
 * Steps a whole engine through simulated time and checks what delayed calls, routines and tweens
 * did by a given frame. The fixture gives a test one object with a component that schedules work
 * and logs how far its routines got. A step of one second is sixty frames, so the expected values
 * can be worked out by hand, and the scale of game time is set to 0 where the real clock has to be
 * told from it.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/anim/Tween.h"

namespace tavomi {
namespace {

using testing::ElementsAre;

struct Performer : Component {
  Routine Inner() {
    log += "inner ";
    co_await Frames(2);
  }

  Routine Outer() {
    log += "start ";
    co_await Inner();
    log += "back ";
    co_await RealSeconds(1);
    log += "real ";
    co_await Seconds(1);
    log += "game";
  }

  Routine Interrupted(std::function<void()> interrupt) {
    co_await NextFrame();
    interrupt();
    log += "finished the step";
    co_await NextFrame();
    log += " and went on";
  }

  std::string log;
};

struct TimeTest : testing::Test {
  // Members are built in this order, so the engine exists before an object is created in it.
  Engine engine;
  Object& object = Object::Create("stage");
  Performer& performer = object.Add<Performer>();
};

TEST_F(TimeTest, CallsFireInOrderOnInactiveObjectsAndAreNotPendingWhileTheyRun) {
  std::vector<int> fired;
  object.SetActive(false);
  // Calls fire by due time, not by order of registration: both fall due in frame 60, 0.995 before
  // 0.999. The earlier one still finds its namesake pending and notes 1; the later finds none
  // left, as its own entry is already gone, and notes 2.
  performer.After("call", 0.999f, [&] { fired.push_back(performer.IsPending("call") ? -1 : 2); });
  performer.After("call", 0.995f, [&] { fired.push_back(performer.IsPending("call") ? 1 : -1); });
  performer.After("other", 0.5f, [] { FAIL(); });
  performer.Cancel("other");
  engine.Step(59 / 60.f);
  EXPECT_THAT(fired, ElementsAre());
  engine.Frame();
  EXPECT_THAT(fired, ElementsAre(1, 2));
}

TEST_F(TimeTest, ARepeatingCallKeepsItsBeatAndMayCancelItself) {
  std::vector<std::int64_t> frames;
  // The first call comes after 0.5 s, at frame 30, and the next ones 120 frames apart. Without the
  // cancel, frames 390 and 510 would follow within the ten seconds.
  performer.Every("tick", 0.5f, 2, [&] {
    frames.push_back(Time::FrameCount());
    if (frames.size() == 3) performer.Cancel("tick");
  });
  engine.Step(10);
  EXPECT_THAT(frames, ElementsAre(30, 150, 270));
}

TEST_F(TimeTest, ARoutineStartsAtOnceNestsAndWaitsOnEitherClock) {
  Time::SetScale(0);
  const RoutineRun run = performer.Run(performer.Outer());
  engine.Frame();
  EXPECT_EQ(performer.log, "start inner ");
  // The inner routine's second frame passes, then the real second. The game second can't begin to
  // count down until the scale is 1 again.
  engine.Step(5);
  EXPECT_EQ(performer.log, "start inner back real ");
  Time::SetScale(1);
  engine.Step(1);
  EXPECT_EQ(performer.log, "start inner back real game");
  EXPECT_FALSE(run.IsRunning());
}

TEST_F(TimeTest, DeactivationEndsARoutineForGoodButItsStepFinishes) {
  performer.Run(performer.Interrupted([&] {
    object.SetActive(false);
    // Being active again doesn't revive the routine, so the text after its last wait is never
    // logged.
    object.SetActive(true);
  }));
  engine.Step(1);
  EXPECT_EQ(performer.log, "finished the step");
}

TEST_F(TimeTest, AnObjectMayBeDestroyedFromItsOwnCallTweenOrRoutine) {
  using End = std::function<void()>;
  // The ways end the object from a repeating call, a tween's completion, a tween's update and a
  // routine. Had the object's work gone on, the first and third would call again within the two
  // seconds, and the later call would fail the test.
  const std::function<void(Performer&, End)> ways[] = {
      [](Performer& p, End end) { p.Every("end", 0.1f, 0.1f, end); },
      [](Performer& p, End end) { tween::Fade(p.GetObject(), 0, 0.1f).Then(end); },
      [](Performer& p, End end) { tween::Value(p, 0, 1, 1, [=](float) { end(); }); },
      [](Performer& p, End end) { p.Run(p.Interrupted(end)); }};
  for (const auto& way : ways) {
    int calls = 0;
    Performer& doomed = Object::Create("doomed").Add<Performer>();
    way(doomed, [&] {
      ++calls;
      doomed.GetObject().Destroy();
    });
    doomed.After(0.5f, [] { FAIL(); });
    engine.Step(2);
    EXPECT_EQ(calls, 1);
  }
}

TEST_F(TimeTest, ADelayedTweenStartsFromWhereAnotherLeftOff) {
  tween::MoveX(object, 10, 1);
  // The start is taken when the delay ends: halfway, InQuad gives 0.25, so x is 10 + 0.25 * 10 =
  // 12.5. A start taken at creation would give 5.
  tween::MoveX(object, 20, 1).Delay(1).With(Ease::InQuad);
  engine.Step(1.5f);
  EXPECT_NEAR(object.position.x, 12.5f, 1e-3);
  engine.Step(0.5f);
  EXPECT_EQ(object.position.x, 20);
}

TEST_F(TimeTest, PingPongEndsWhereItBeganAndOnlyRealTimeRunsWhileFrozen) {
  Time::SetScale(0);
  tween::MoveY(object, 5, 0.1f);
  // Two legs of 0.5 s: at 0.75 s it is halfway back from 2 to 1.
  const Tween pulse = tween::Scale(object, 2, 0.5f).PingPong(2).RealTime();
  engine.Step(0.75f);
  EXPECT_NEAR(object.scale.x, 1.5f, 1e-3);
  engine.Step(0.25f);
  EXPECT_FALSE(pulse.IsRunning());
  EXPECT_EQ(object.scale, Vec2(1));
  EXPECT_EQ(object.position.y, 0);
}

TEST_F(TimeTest, ACompletionMayCancelAndStartTweens) {
  tween::MoveX(object, 1, 0.5f).Then([&] {
    tween::Cancel(object);
    tween::MoveX(object, 3, 0.5f);
  });
  // It would end in the same frame, but the cancel made by the completion before it must still
  // stop it.
  tween::MoveY(object, 1, 0.5f).Then([] { FAIL(); });
  engine.Step(1);
  EXPECT_EQ(object.position.x, 3);
  EXPECT_FALSE(tween::IsRunning(object));
}

TEST(Ease, CurvesMatchTheStandardEquations) {
  const std::tuple<Ease, float, float> cases[] = {
      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutCirc, 0.5f, 0.8660f},
      {Ease::OutBack, 0.5f, 1.0877f},   {Ease::InOutBack, 0.25f, -0.0997f},
      {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::InOutQuint, 0.75f, 0.9844f},
      {Ease::OutSine, 0.5f, 0.7071f}};
  for (const auto& [ease, t, value] : cases)
    EXPECT_NEAR(Eased(ease, t), value, 1e-4) << static_cast<int>(ease);
}

}  // namespace
}  // namespace tavomi
