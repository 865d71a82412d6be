/*
 * Tests the basic widgets by touching them on a real screen object: buttons, the pressed look,
 * themes, the dimmer and toggles, followed by checks of the palette and of number formatting. The
 * fixture stops game time, so whatever still moves or fades has to do so without it. Touches are
 * given in canvas coordinates and turned into screen points, and each part of a touch gets its own
 * frame.
 */
#include "widgets/Widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "platform/Prefs.h"
#include "support/TestPlatform.h"
#include "widgets/ButtonPressEffectCanvas.h"

namespace tavomi {
namespace {

using namespace palette;

// Well outside the test button, which is 160 high and centred on the origin.
constexpr Vec2 kElsewhere{0, 700};

/// Time stands still, as under the pause menu.
class Widgets : public testing::Test, protected test::TestEngine {
 protected:
  Widgets() { Time::SetScale(0); }

  Vec2 OnScreen(Vec2 point) const {
    return Camera::Main().WorldToScreen(canvas.WorldTransform().Point(point));
  }

  void Press(Vec2 point = {}) {
    Input::Get().Press(0, OnScreen(point));
    engine->Frame();
  }
  void Slide(Vec2 point) {
    Input::Get().Move(0, OnScreen(point));
    engine->Frame();
  }
  void Release(Vec2 point = {}) {
    Input::Get().Release(0, OnScreen(point));
    engine->Frame();
  }
  void Tap() {
    Press();
    Release();
  }

  Button& CountingButton() {
    return AddButton(canvas, "Go", {}, {400, 160}, "Go").OnClick([this] { ++clicks; });
  }

  static Color FaceColor(const Button& button) { return button.Face().Get<Graphic>()->color; }

  Object& canvas = CreateScreen();
  int clicks = 0;
};

TEST_F(Widgets, AButtonSinksWhileHeldAndActsOnlyWhenReleasedOnIt) {
  const Button& button = CountingButton();
  const float restY = button.Face().position.y;

  Press();
  EXPECT_LT(button.Face().position.y, restY);
  EXPECT_LT(FaceColor(button).g, kRaised.dark.g);
  EXPECT_EQ(clicks, 0);
  Release();
  EXPECT_EQ(clicks, 1);

  Press();
  Slide(kElsewhere);
  // Sliding off brings the button back to rest before the finger lifts, and the release elsewhere
  // does not click.
  EXPECT_EQ(button.Face().position.y, restY);
  EXPECT_EQ(FaceColor(button), kRaised.dark);
  Release(kElsewhere);

  Press(kElsewhere);
  // A touch that began elsewhere does not click either, even when it ends on the button.
  Slide({});
  Release();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonThatChangesWhileHeldKeepsItsNewLook) {
  Button& button = CountingButton();
  Press();
  // The release must not bring back the colour remembered from before the press.
  button.SetPaint(kGreen);
  Release();
  EXPECT_EQ(FaceColor(button), kGreen);

  Press();
  // Hiding the button ends the press: the release does not click, and the button returns without
  // its pressed look.
  button.GetObject().SetActive(false);
  Release();
  button.GetObject().SetActive(true);
  EXPECT_EQ(FaceColor(button), kGreen);

  Press();
  button.SetInteractable(false);
  Release();
  Tap();
  EXPECT_NE(FaceColor(button), kGreen);
  EXPECT_EQ(FaceColor(button.SetInteractable(true)), kGreen);
  // Only the first press counted. The second ended with the hidden button, and the third and the
  // tap met a disabled one.
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AButtonMayDestroyItself) {
  Object& object = CountingButton().GetObject();
  // This handler joins the counting one instead of replacing it, so the first tap both counts and
  // destroys. The second tap finds no button.
  object.Get<Button>()->OnClick([&object] { object.Destroy(); });
  Tap();
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, ThePressedLookDarkensTheSampledGraphicsAndRestoresThem) {
  const Color initial = Color::Bytes(50, 120, 255, 200);
  const Graphic& sampled = AddBox(canvas, {}, {9, 9}, initial);
  auto& effect = canvas.Add<ButtonPressEffectCanvas>();
  // The effect samples its graphics by this frame, so the box added afterwards is left alone.
  engine->Frame();
  const Graphic& later = AddBox(canvas, {}, {9, 9}, initial);

  effect.SetPressedColors();
  // Each channel loses 60 and stops at zero, so 50, 120, 255 become 0, 60, 195; alpha stays. A
  // second press darkens further, yet the restore goes straight back to the sampled colour.
  EXPECT_EQ(sampled.color, Color::Bytes(0, 60, 195, 200));
  EXPECT_EQ(later.color, initial);
  effect.SetPressedColors();
  EXPECT_EQ(sampled.color, Color::Bytes(0, 0, 135, 200));
  effect.SetInitialColors();
  EXPECT_EQ(sampled.color, initial);
}

TEST_F(Widgets, AChangeOfThemeRepaintsWhatIsThereAndKeepsFades) {
  Label& label = AddLabel(canvas, {}, {300, 80}, "Hello");
  label.color.a = 0.25f;
  RoundedRect& repainted = AddBox(canvas, {}, {9, 9});
  Skin(repainted, kGold);
  // A destroyed graphic must not be painted when the theme changes.
  AddBox(canvas, {}, {9, 9}).GetObject().Destroy();
  engine->Frame();

  Theme::Set(ThemeMode::Light);
  EXPECT_EQ(Prefs::GetInt("themeMode"), 1);
  EXPECT_EQ(label.color, kText.light.WithAlpha(0.25f));
  EXPECT_EQ(repainted.color, kGold);
  EXPECT_EQ(Camera::Main().background, kBackground.light);
  EXPECT_EQ(FaceColor(CountingButton()), kRaised.light);
}

TEST_F(Widgets, ADimmerKeepsTouchesOutUntilItHasFaded) {
  CountingButton();
  Dimmer& dimmer = AddDimmer(canvas);
  dimmer.Hide();
  // Showing cancels the hide just begun, so a second later the dimmer still blocks the tap.
  dimmer.Show();
  engine->Step(1);
  Tap();
  dimmer.Hide();
  Tap();
  EXPECT_EQ(clicks, 0);
  engine->Step(1);
  Tap();
  EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AToggleTellsOnlyOfThePlayersFlips) {
  std::vector<bool> told;
  Toggle& toggle = AddToggle(canvas, "Music", {}, true).OnChange([&](bool on) { told.push_back(on); });
  Tap();
  Tap();
  // Set changes the toggle silently. The taps give false and true, and the one after Set gives
  // true again.
  toggle.Set(false);
  Tap();
  EXPECT_THAT(told, testing::ElementsAre(false, true, true));
}

TEST(Palette, EveryTextPaintIsReadableOnEverySurface) {
  for (Paint surface : {kBackground, kPanel, kWell}) {
    // Both lists are written by hand, so a new paint is checked only once it is added here.
    for (Paint ink :
         {kText, kQuietText, kGreenText, kAmberText, kBlueText, kVioletText, kRedText, kGoldText}) {
      EXPECT_GE(Contrast(ink.dark, surface.dark), 4.5f);
      EXPECT_GE(Contrast(ink.light, surface.light), 4.5f);
    }
  }
}

TEST(GroupedNumber, SetsThousandsApart) {
  EXPECT_EQ(GroupedNumber(0), "0");
  // The sign is not counted as a digit, so no gap follows it. The gaps are no-break spaces, which
  // keep a number on one line.
  EXPECT_EQ(GroupedNumber(-999), "-999");
  EXPECT_EQ(GroupedNumber(1340), "1\u00a0340");
  EXPECT_EQ(GroupedNumber(-12345678), "-12\u00a0345\u00a0678");
}

}  // namespace
}  // namespace tavomi
