/*
 * Tests the physics in scenes built from a few kinds of object: a floor, tiles that move just up
 * and down, balls without gravity and components that write down what they touch. A test sets up
 * such a scene, lets the engine run for a while and compares positions, velocities or the notes.
 * Positions at rest come from the helpers for rows and columns, so stacks are checked against
 * exact places. The last test needs no time to pass, as it asks the world questions directly.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

using namespace physics;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The floor is one unit high and centred half a unit below this.
constexpr float kFloorTop = -3.25f;
constexpr float kExact = 1e-3f;

// Tiles are 0.6 wide and columns 0.68 apart, so neighbours have a gap of 0.08 and do not touch.
float ColumnX(int column) { return -2.38f + 0.68f * column; }
// The centre of a tile at rest: half its height of 0.7 above the floor, and a whole height more
// for each row.
float RowY(int row) { return kFloorTop + 0.35f + 0.7f * row; }
// The object must have a body, as nothing checks for one.
Body& BodyOf(Object& object) { return *object.Get<Body>(); }

struct Witness : Component {
  void OnContact(Collider& other) override { Note("contact ", other); }
  void OnTrigger(Collider& other) override { Note("trigger ", other); }
  void OnContactStay(Collider&) override { ++stays; }
  void Note(const char* kind, Collider& other) {
    seen.push_back(kind + other.GetObject().name);
    // Called last, after the note is written, because it may destroy the other object or this one.
    if (react) react(other.GetObject());
  }

  std::vector<std::string> seen;
  int stays = 0;
  std::function<void(Object&)> react;
};

struct PhysicsTest : testing::Test {
  static Object& Put(std::string name, Vec2 position, Shape shape) {
    Object& object = Object::Create(std::move(name));
    object.position = position;
    object.Add<Collider>(shape);
    return object;
  }

  static Object& Tile(int column, float y, std::string name = "tile") {
    // The shape is twice the tile's size and the scale halves it to 0.6 x 0.7, so each test also
    // depends on colliders following the scale.
    Object& tile = Put(std::move(name), {ColumnX(column), y}, Shape::Box({1.2f, 1.4f}));
    tile.scale = Vec2(0.5f);
    tile.Add<Body>(Movement::Vertical);
    return tile;
  }

  static Object& Ball(Vec2 position, Vec2 velocity) {
    Object& ball = Put("ball", position, Shape::Circle(0.2f));
    Body& body = ball.Add<Body>();
    body.velocity = velocity;
    body.useGravity = false;
    return ball;
  }

  Engine engine;
  Object& floor = Put("floor", {0, kFloorTop - 0.5f}, Shape::Box({8, 1}));
};

TEST_F(PhysicsTest, AFullBoardLandsInLineAndStandsStillForTenMinutes) {
  std::vector<Object*> tiles;
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 8; ++column) tiles.push_back(&Tile(column, 4.2f));
    // Half a second between rows, so a row is still in the air or just landing when the next one
    // starts.
    engine.Step(0.5f);
  }
  engine.Step(2);
  const auto places = [&] {
    std::vector<Vec2> all;
    for (Object* tile : tiles) all.push_back(tile->position);
    return all;
  };
  const std::vector<Vec2> settled = places();
  for (int i = 0; i < std::ssize(tiles); ++i) {
    // Compared exactly, since a body that moves vertically has no reason to change its x at all.
    EXPECT_EQ(settled[i].x, ColumnX(i % 8));
    EXPECT_NEAR(settled[i].y, RowY(i / 8), kExact);
  }

  Object& stone = Tile(3, 5);
  // With the scale, 1.8 x 2.1: as high as three tiles and wide enough to land on three columns. On
  // top of rows 0 to 5 its centre is therefore where row 7 would be.
  stone.Get<Collider>()->shape = Shape::Box({3.6f, 4.2f});
  for (int frame = 0; frame < 120; ++frame) {
    engine.Frame();
    // Exact equality on purpose: even the smallest jitter would add up over the minutes that
    // follow.
    ASSERT_TRUE(places() == settled) << "the stone's landing shook the stack";
  }
  for (int second = 0; second < 600; ++second) engine.Frame(1);
  EXPECT_TRUE(places() == settled);
  EXPECT_NEAR(stone.position.y, RowY(7), kExact);
  EXPECT_EQ(BodyOf(stone).velocity, Vec2(0));
}

TEST_F(PhysicsTest, AFallGainsSpeedInEveryFrameAndStopsWithTime) {
  Object& tile = Tile(0, 4.2f);
  engine.Step(0.1f);
  float lastDrop = 0;
  for (int frame = 0; frame < 50; ++frame) {
    const float before = tile.position.y;
    // Code that moves a falling tile sideways must not make it lose its speed.
    tile.position.x += 0.01f;
    engine.Frame();
    ASSERT_GT(before - tile.position.y, lastDrop);
    lastDrop = before - tile.position.y;
  }
  // 0.1 s is 6 frames, and with the 50 here that makes 56. Steps and frames need not line up, so
  // one step's worth of speed is allowed.
  EXPECT_NEAR(BodyOf(tile).velocity.y, -kGravity * 56 / 60, kGravity * kStepSeconds);

  Time::SetScale(0);
  const Vec2 held = tile.position;
  engine.Step(1);
  EXPECT_EQ(tile.position, held);
}

TEST_F(PhysicsTest, ATileFallsHoweverItsSupportGoes) {
  // Layer 7 now meets nothing but itself, so a support moved to it no longer holds a tile of the
  // default layer.
  SetLayerMeets(7, MaskOf(7));
  const std::function<void(Object&)> removals[] = {
      [](Object& support) { support.Destroy(); },
      [](Object& support) { support.SetActive(false); },
      [](Object& support) {
        support.position = {-10, 0};
      },
      [](Object& support) { support.layer = 7; },
      [](Object& support) { support.Get<Collider>()->trigger = true; },
      [](Object& support) { support.Get<Collider>()->SetEnabled(false); },
  };
  // Each way of removal gets a column of its own, so that leftovers of one cannot hold up the
  // next.
  for (int column = 0; const auto& remove : removals) {
    Object& support = Tile(column, RowY(0));
    Object& top = Tile(column, RowY(1));
    const Witness& witness = top.Add<Witness>();
    engine.Step(2);
    remove(support);
    engine.Step(1);
    EXPECT_NEAR(top.position.y, RowY(0), kExact) << column;
    // A resting tile must notice the loss, fall one row and meet the floor as a new contact.
    EXPECT_EQ(witness.seen.back(), "contact floor") << column;
    ++column;
  }
}

TEST_F(PhysicsTest, CollidersFollowScaleDownToNothing) {
  Object& bottom = Tile(0, RowY(0));
  Object& top = Tile(0, RowY(1));
  const Witness& witness = top.Add<Witness>();
  tween::ScaleX(bottom, 0, 0.3f);
  tween::ScaleX(top, 0, 0.3f);
  engine.Step(1);
  // Without any width the tiles still bear one another, and no second contact is reported while
  // they shrink.
  EXPECT_NEAR(top.position.y, RowY(1), kExact);
  EXPECT_THAT(witness.seen, ElementsAre("contact tile"));

  tween::Scale(bottom, 1, 0.3f);
  engine.Step(1);
  // At scale 1 the bottom tile is 1.4 high, twice as much as before, so it has lifted the top one
  // by a row.
  EXPECT_NEAR(top.position.y, RowY(2), kExact);
  bottom.scale = Vec2(0);
  engine.Step(1);
  // Now the height is gone too, and the top tile comes down to the floor.
  EXPECT_NEAR(top.position.y, RowY(0), 0.03f);
}

TEST_F(PhysicsTest, JointsBearWeightUntilTheyEnd) {
  Object& pillar = Tile(1, RowY(0));
  Object& trap = Tile(1, RowY(1));
  Object& left = Tile(0, RowY(1));
  Object& right = Tile(2, RowY(1));
  // Both arms hang in the air beside the pillar and are held by their joints to the trap alone.
  BodyOf(left).JoinTo(BodyOf(trap));
  BodyOf(right).JoinTo(BodyOf(trap));
  Object& load = Tile(0, 4.2f);
  engine.Step(3);
  EXPECT_NEAR(left.position.y, RowY(1), kExact);
  EXPECT_NEAR(load.position.y, RowY(2), kExact);

  // Now one arm bears it all.
  Object& prop = Tile(2, RowY(0));
  // The weight now goes from the left arm through the trap to the right arm, which the prop
  // carries.
  pillar.Destroy();
  engine.Step(1);
  EXPECT_NEAR(load.position.y, RowY(2), kExact);

  BodyOf(left).Unjoin();
  engine.Step(1);
  // The arm drops to the floor and the load comes down with it by one row.
  EXPECT_NEAR(load.position.y, RowY(1), kExact);

  // A pooled body that is used again is no longer joined.
  trap.SetActive(false);
  trap.SetActive(true);
  engine.Step(1);
  EXPECT_NEAR(trap.position.y, RowY(0), kExact);
  // The trap falls on its own, while the right arm stays on its prop, one tile's height above it.
  EXPECT_NEAR(right.position.y, prop.position.y + 0.7f, kExact);
}

TEST_F(PhysicsTest, AFrozenBodyHangsAndBearsUntilItIsFreed) {
  Object& frozen = Tile(0, 0);
  Object& top = Tile(0, 3);
  BodyOf(frozen).movement = Movement::Frozen;
  engine.Step(2);
  EXPECT_EQ(frozen.position.y, 0);
  EXPECT_NEAR(top.position.y, 0.7f, kExact);

  BodyOf(frozen).movement = Movement::Vertical;
  engine.Step(2);
  EXPECT_NEAR(top.position.y, RowY(1), kExact);
}

// Objects are destroyed from within the contact callback, while the physics is still at work on
// that very pair. The eater goes through the stack from the top and ends with itself at the floor.
TEST_F(PhysicsTest, AContactMayDestroyEitherSide) {
  for (int row = 0; row < 3; ++row) Tile(0, RowY(row));
  Object& eater = Tile(0, 4.2f);
  std::vector<std::string> eaten;
  eater.Add<Witness>().react = [&](Object& other) {
    eaten.push_back(other.name);
    (&other == &floor ? eater : other).Destroy();
  };
  engine.Step(3);
  EXPECT_THAT(eaten, ElementsAre("tile", "tile", "tile", "floor"));
}

TEST_F(PhysicsTest, AFastBallBouncesOffAThinWallAndItsTriggerMeetsEverythingOnce) {
  constexpr int kWall = 15, kBall = 16, kFeeler = 17;
  // The ball meets just the wall and flies through the tile, while the feeler on its own layer
  // notices both.
  SetLayerMeets(kBall, MaskOf(kWall));
  // At 37 units a second a ball covers about 0.6 units in a sixtieth of a second, some thirty
  // times the wall's thickness, so testing positions alone would miss it.
  Put("wall", {3, 0}, Shape::Box({0.02f, 10})).layer = kWall;
  Object& tile = Tile(4, RowY(0));

  for (float speed : {9.f, 14.f, 23.f, 37.f}) {
    Object& ball = Ball({-1, RowY(0)}, {speed, 0});
    ball.layer = kBall;
    ball.Get<Collider>()->bounce = 1;
    Object& feeler = ball.AddChild("feeler");
    feeler.layer = kFeeler;
    // Sticks out 0.02 beyond the ball, so it reaches the wall although the ball bounces off first.
    feeler.Add<Collider>(Shape::Circle(0.22f), /*trigger=*/true);
    const Witness& witness = feeler.Add<Witness>();
    // Long enough for 10 units: 3.79 to the wall and the rest back past the tile, which is thus
    // met twice.
    engine.Step(10 / speed);
    EXPECT_THAT(witness.seen, ElementsAre("trigger tile", "trigger wall", "trigger tile")) << speed;
    EXPECT_NEAR(BodyOf(ball).velocity.x, -speed, kExact);
    ball.Destroy();
  }
  EXPECT_EQ(tile.position, Vec2(ColumnX(4), RowY(0)));
}

TEST_F(PhysicsTest, AForceLastsOneStep) {
  Body& pushed = BodyOf(Ball({0, 0}, {}));
  pushed.mass = 2;
  pushed.AddForce({200, 0});
  Body& blasted = BodyOf(Ball({-2, 0}, {}));
  blasted.AddExplosionForce(100, {-2, -2.5f}, 10);
  blasted.AddExplosionForce(100, {20, 0}, 10);
  engine.Step(0.5f);
  EXPECT_NEAR(Length(pushed.velocity - Vec2(2, 0)), 0, kExact);
  EXPECT_NEAR(Length(blasted.velocity - Vec2(0, 1.5f)), 0, kExact);
}

TEST_F(PhysicsTest, ATweenedFlipperInCanvasUnitsBatsTheBall) {
  // The canvas is mirrored in the second round, so the flipper has to work under a negative scale
  // too.
  for (float side : {1.f, -1.f}) {
    Object& canvas = Object::Create("canvas");
    canvas.scale = Vec2(side, 1) / 192.f;
    Object& hinge = canvas.AddChild("hinge", {-300, 0});
    Object& flipper = hinge.AddChild("flipper", {150, 0});
    flipper.Add<Collider>(Shape::Capsule(300, 20));
    const Witness& witness = flipper.Add<Witness>();
    Object& ball = Ball({-0.5f * side, 1}, {});
    BodyOf(ball).useGravity = true;
    engine.Step(1);
    // The flipper's radius of 20 canvas units is 20 / 192 in the world, and the ball rests on it
    // with its own 0.2.
    EXPECT_NEAR(ball.position.y, 20 / 192.f + 0.2f, 0.02f);
    EXPECT_THAT(witness.seen, ElementsAre("contact ball"));
    EXPECT_GT(witness.stays, 20);

    tween::Rotate(hinge, 40, 0.1f);
    engine.Step(0.2f);
    // The flipper has no body and is moved by a tween, so the ball's speed must come from how its
    // pose changes.
    EXPECT_GT(BodyOf(ball).velocity.y, 4);
    canvas.Destroy();
    ball.Destroy();
  }
}

TEST_F(PhysicsTest, QueriesSeeThisVeryFrame) {
  constexpr LayerMask kTiles = MaskOf(0);
  floor.layer = 2;
  Object& low = Tile(0, 0);
  Object& high = Tile(0, 9);
  // Moved by hand with no frame after it; the queries must not answer from its old place at 9.
  high.position.y = 2;
  const float x = ColumnX(0);

  const std::vector<Hit> hits = RaycastAll({x, 5}, kDown, 12, kAllLayers);
  ASSERT_THAT(hits, ElementsAre(testing::Field(&Hit::object, &high), testing::Field(&Hit::object, &low),
                                testing::Field(&Hit::object, &floor)));
  // From 5 down to the upper edge at 2 + 0.35.
  EXPECT_NEAR(hits[0].distance, 2.65f, kExact);
  // A ray that starts inside a collider passes over that one. The edge of the low tile is 1.65
  // away, just out of reach for the ray of 1.6.
  EXPECT_EQ(Raycast(high.position, kDown, 9, kTiles).value().object, &low);
  EXPECT_FALSE(Raycast(high.position, kDown, 1.6f, kTiles));
  EXPECT_FALSE(Raycast(low.position, kDown, 9, kTiles));

  // Round ends meet the corner late: 0.3 aside of it, a radius of 0.5 reaches 0.4 down.
  EXPECT_NEAR(Sweep(Shape::Capsule(1, 0.5f), {x + 1.1f, 5}, kDown, 3, kTiles).value().distance, 2.25f,
              kExact);
  // The gap between the tiles is from 0.35 to 1.65, and the circle passes from 0.64 to 1.36.
  EXPECT_FALSE(Sweep(Shape::Circle(0.36f), {-3.5f, 1}, kRight, 6, kTiles));
  EXPECT_THAT(Overlap(Shape::Circle(0.7f), {x, 1}, kTiles), UnorderedElementsAre(&low, &high));
  // The nearest corner is 0.4 aside and 0.65 away in height, about 0.76 in all, though the
  // circle's bounding box does reach the tiles.
  EXPECT_THAT(Overlap(Shape::Circle(0.7f), {x + 0.7f, 1}, kTiles), IsEmpty());

  Object& cover = Put("cover", {x, 0}, Shape::Circle(1));
  cover.z = -6;
  cover.layer = 23;
  // The smaller z puts the cover in front, but a mask without its layer sees the tile behind it.
  EXPECT_EQ(Pick({x + 0.29f, 0.34f}, kAllLayers), &cover);
  EXPECT_EQ(Pick({x + 0.29f, 0.34f}, kTiles), &low);
  EXPECT_EQ(Pick({x + 0.31f, 0}, kTiles), nullptr);
  cover.SetActive(false);
  EXPECT_EQ(Pick({x, 0}, kAllLayers), &low);
}

}  // namespace
}  // namespace tavomi
