/*
 * Drives the back key through real scene loads and engine steps. One scene sets a handler each
 * time it loads and the other sets none, so the count of handled presses shows when the key is
 * locked and whose handler is alive.
 */
#include "core/profile/ProfileFixture.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "widgets/AndroidBackBtn.h"

namespace tavomi {
namespace {

struct BackKeyTest : test::ProfileFixture {
  BackKeyTest() {
    Scenes::Get().Register(20, "listening", [this] {
      AndroidBackBtn::SetHandler(Object::Create("Menu"), [this] { ++handled; });
    });
    Scenes::Get().Register(21, "deaf", [] {});
    AndroidBackBtn::Start();
  }

  void Open(std::string_view scene, float seconds) {
    Scenes::Get().Load(scene);
    engine->Step(seconds);
  }

  int Press() {
    Input::Get().PressBack();
    engine->Step(0.05f);
    return handled;
  }

  int handled = 0;
};

TEST_F(BackKeyTest, APressLocksTheKeyUntilItIsReleasedOrASceneHasSettled) {
  Open("listening", 1);
  EXPECT_EQ(Press(), 1);
  engine->Step(5);
  // Five seconds alone do not free the key; it takes Unblock or a scene load.
  EXPECT_EQ(Press(), 1);
  AndroidBackBtn::Unblock();
  engine->Step(1);
  EXPECT_EQ(handled, 1) << "a press on the locked key is dropped, not queued";
  EXPECT_EQ(Press(), 2);

  Open("listening", 0.6f);
  // At 0.6 seconds the new scene still holds the lock; about 0.35 seconds later it has let go.
  EXPECT_EQ(Press(), 2);
  engine->Step(0.3f);
  EXPECT_EQ(Press(), 3);
}

TEST_F(BackKeyTest, AHandlerEndsWithItsScene) {
  Open("listening", 1);
  Open("deaf", 1);
  // The press reaches nobody but still locks the key.
  EXPECT_EQ(Press(), 0);
  EXPECT_TRUE(AndroidBackBtn::Blocked());
}

}  // namespace
}  // namespace tavomi
