#include <gmock/gmock.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/anim/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Layers.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shapes.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "engine/window/Surface.h"
#include "support/BothWays.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

constexpr Color kRed = Color::Hex(0xff0000), kBlue = Color::Hex(0x0000ff);

/// A window of 108 x 192 pixels, drawn as the player's is but in memory, on a canvas with a panel, a label, a
/// picture of the world and a camera.
struct Presenting : testing::Test {
  Presenting() {
    Screen::SetSize({108, 192});
    panel_.Add<RoundedRect>(kRed, 40);
    label_.text = "Still";
    world_.position = {0, -2};
    world_.size = {1, 1};
    world_.Add<RoundedRect>(kBlue);
    engine_.Frame();
    surface_.Present({});
  }

  /// How many of that many frames were shown.
  int Shown(int frames) {
    const int before = surface_.Presents();
    for (; frames > 0; --frames) {
      engine_.Frame();
      surface_.Present({});
    }
    return surface_.Presents() - before;
  }

  Engine engine_{{.assetsDir = test::AssetsDir()}};
  Video video_{Video::Kind::Offscreen};
  Surface surface_{"", {108, 192}};
  Object& canvas_ = Canvas::Create("Canvas");
  Object& panel_ = canvas_.AddChild("Panel", {0, 400}, {800, 300});
  Label& label_ = panel_.AddChild("Text", {}, {700, 200}).Add<Label>("", 80);
  Object& world_ = Object::Create("Square");
};

TEST_F(Presenting, AStillScreenIsShownOnceUntilTheWindowLosesItsPicture) {
  EXPECT_EQ(surface_.Presents(), 1);
  EXPECT_EQ(Shown(120), 0);
  // Changed and changed back within a frame: the same picture.
  panel_.position.x = 10;
  panel_.position.x = 0;
  EXPECT_EQ(Shown(10), 0);

  surface_.Expose();
  EXPECT_EQ(Shown(10), 1);
}

struct Change {
  const char* what;
  std::function<void(Presenting&, Object& panel, Label& label)> start;
  /// Of the 120 frames after it starts, how many are shown.
  int fewest, most;
  friend void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }
};

class EveryChangeIsShown : public Presenting, public testing::WithParamInterface<Change> {};

TEST_P(EveryChangeIsShown, AndOnlyWhileItLasts) {
  ASSERT_EQ(Shown(10), 0);
  GetParam().start(*this, panel_, label_);
  const int shown = Shown(120);
  EXPECT_GE(shown, GetParam().fewest);
  EXPECT_LE(shown, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(
    , EveryChangeIsShown,
    testing::Values(
        // Half a second of movement, then rest.
        Change{"tween", [](auto&, Object& panel, auto&) { tween::MoveX(panel, 200, 0.5f); }, 29, 32},
        Change{"particles",
               [](auto&, Object& panel, auto&) {
                 panel.AddChild("Sparks").Add<Particles>(
                     ParticleStyle{.rate = 30, .speed = {100, 200}, .life = 0.5f, .size = 20});
               },
               110, 120},
        // Once a second on and once off, and at rest in between.
        Change{"caret",
               [](auto&, Object& panel, auto&) {
                 auto& field = panel.AddChild("Field", {0, -400}, {600, 120}).Add<TextField>(40);
                 field.Focus();
               },
               3, 6},
        Change{"countdown",
               [](auto&, auto&, Label& label) {
                 label.Every("Count", 0.5f, 0.5f,
                             [&label, left = 9]() mutable { label.text = std::to_string(left--); });
               },
               4, 4},
        Change{"scroll",
               [](auto&, Object& panel, auto&) {
                 Object& view = panel.AddChild("List", {0, -800}, {600, 400});
                 ScrollView& scroll = view.Add<ScrollView>();
                 Object& rows = view.AddChild("Rows", {}, {600, 2000});
                 for (int row = 0; row < 20; ++row) {
                   rows.AddChild("Row", {0, 950 - row * 100.f}, {500, 60}).Add<RoundedRect>(kRed);
                 }
                 scroll.SetContent(rows);
                 scroll.After(0.5f, [] { Input::Get().TurnWheel({54, 56}, -1); });
               },
               2, 120},
        Change{"camera", [](auto&, auto&, auto&) { Camera::Main().GetObject().position.x = 0.5f; }, 1, 1},
        Change{"colour, as of a theme",
               [](auto&, Object& panel, auto&) { panel.Get<RoundedRect>()->color = kBlue; }, 1, 1},
        Change{"new text", [](auto&, auto&, Label& label) { label.text = "Moved"; }, 1, 1},
        // Once while the pictures move to their new size, and once when they settle on whole pixels.
        Change{"resize",
               [](auto&, auto&, auto&) {
                 Screen::SetSize({90, 160});
               },
               1, 2},
        Change{"expose", [](Presenting& test, auto&, auto&) { test.surface_.Expose(); }, 1, 1}),
    [](const testing::TestParamInfo<Change>& info) {
      std::string name;
      for (const char c : std::string_view(info.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

// What the pages of the atlas hold is drawn too, though no vertex need change with it.
TEST(DrawnFrameTest, AChangedAtlasIsANewPicture) {
  const Engine engine;
  Canvas::Create("Canvas").AddChild("Panel", {}, {500, 500}).Add<RoundedRect>(kRed);
  DrawList list;
  DrawnFrame drawn;
  list.Build();
  EXPECT_FALSE(drawn.Repeats(list, {})) << "Nothing was drawn yet";
  drawn.Take(list, {});
  list.Build();
  EXPECT_TRUE(drawn.Repeats(list, {}));
  EXPECT_FALSE(drawn.Repeats(list, {1, 0})) << "Elsewhere in the window";

  int source = 0;
  list.GetAtlas().Get({&source, 0}, [] { return Atlas::Raster{Bitmap(4, 4)}; });
  EXPECT_FALSE(drawn.Repeats(list, {}));
  drawn.Take(list, {});
  list.Build();
  EXPECT_TRUE(drawn.Repeats(list, {}));
  drawn.Forget();
  EXPECT_FALSE(drawn.Repeats(list, {}));
}

TEST_F(Presenting, ACaptureIsTheTrueFrameAndHidesNothingFromTheWindow) {
  const auto middle = [](const Bitmap& shot) { return shot.At(20, 192 - 140); };
  ASSERT_EQ(middle(surface_.Capture()), Pixel::Of(kRed));

  // Not shown in the window yet: the capture draws it all the same.
  panel_.Get<RoundedRect>()->color = kBlue;
  EXPECT_EQ(middle(surface_.Capture()), Pixel::Of(kBlue));
  EXPECT_EQ(Shown(1), 1) << "The window still shows red";
  EXPECT_EQ(middle(surface_.Capture()), Pixel::Of(kBlue)) << "The window rests, the capture draws";
  EXPECT_EQ(Shown(1), 0);
}

/// Three triangles, of which `changed` has another colour, in runs of a page and a clip each that begin at
/// those vertices.
Unrolled Triangles(std::vector<int> runs, int changed = -1, Rect clip = {{0, 0}, {10, 10}}) {
  Unrolled frame;
  for (int triangle = 0; triangle < 3; ++triangle) {
    const Pixel ink = triangle == changed ? Pixel{1, 2, 3, 4} : Pixel{};
    for (int corner = 0; corner < 3; ++corner) {
      frame.vertices.push_back({{triangle, corner}, ink, {}});
    }
  }
  for (const int first : runs) frame.runs.push_back({DrawList::kNoPage, clip, first});
  return frame;
}

TEST(LayersTest, FramesAreTheSameWhateverTheirRunsButNotInAnotherClip) {
  const Unrolled frame = Triangles({0});
  EXPECT_EQ(SameAtStart(frame, Triangles({0, 3, 6}), 9), 9);
  EXPECT_EQ(SameAtEnd(frame, Triangles({0, 6}), 9), 9);
  EXPECT_EQ(SameAtStart(frame, Triangles({0}, 1), 9), 3);
  EXPECT_EQ(SameAtEnd(frame, Triangles({0}, 1), 9), 3);
  EXPECT_EQ(SameAtStart(frame, Triangles({0}), 6), 6) << "No further than asked";
  Unrolled clipped = Triangles({0, 3});
  clipped.runs[1].clip = {{0, 0}, {5, 5}};
  EXPECT_EQ(SameAtStart(frame, clipped, 9), 3);
  EXPECT_EQ(SameAtEnd(frame, clipped, 9), 0);

  const Unrolled part = Triangles({0, 3}).Part(3, 9);
  EXPECT_EQ(part.Size(), 6);
  EXPECT_EQ(SameAtEnd(part, frame, 9), 6);
  EXPECT_EQ(SameAtEnd(part, frame, 3), 3);
}

TEST(LayersTest, ACoverageTellsSquaresThatAreCoveredWhollyInPartAndNotAtAll) {
  // Squares of ten pixels, three in a row and two rows, the lower of which is cut off at five pixels.
  Bitmap picture(30, 15);
  const auto fill = [&](int left, int top, int right, int bottom, std::uint8_t alpha) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) picture.At(x, y).a = alpha;
    }
  };
  fill(0, 0, 10, 10, 255);
  fill(20, 10, 30, 15, 255);
  fill(14, 3, 15, 4, 1);
  const Coverage coverage = CoverageOf(picture, 10);
  EXPECT_THAT(coverage.opaque, testing::ElementsAre(Rect{{0, 0}, {10, 10}}, Rect{{20, 10}, {30, 15}}));
  EXPECT_THAT(coverage.partly, testing::ElementsAre(Rect{{10, 0}, {20, 10}}));
  EXPECT_THAT(coverage.open, testing::ElementsAre(Rect{{10, 0}, {30, 10}}, Rect{{0, 10}, {20, 15}}));

  // Squares of the same stretch in rows one below the other make one rectangle.
  fill(0, 0, 30, 15, 128);
  EXPECT_THAT(CoverageOf(picture, 10).partly, testing::ElementsAre(Rect{{0, 0}, {30, 15}}));
}

/// Rays that cross-fade behind a panel and under a translucent veil, between a backdrop and a panel that is
/// drawn over them: what a moving menu is made of.
struct Layering : testing::Test {
  Layering() {
    Screen::SetSize({216, 384});
    stripe_ = &Canvas::Create("Backdrop", Canvas::kDefaultOrder - 3)
                   .AddChild("Stripe", {0, 300}, {1000, 200})
                   .Add<RoundedRect>(Color::Hex(0x2060a0), 30);
    Object& rays = Canvas::Create("Rays", Canvas::kDefaultOrder - 2);
    for (int i = 0; i < 6; ++i) {
      const float angle = 60.f * static_cast<float>(i);
      rays.AddChild("Ray").Add<Polygon>(
          Color::Hex(0xf0e0c0),
          std::vector{Vec2(0), Direction(angle - 10) * 1500.f, Direction(angle + 10) * 1500.f});
    }
    tween::Fade(rays, 0, 0.5f).PingPong();
    Object& canvas = Canvas::Create("Menu");
    veil_ = &canvas.AddChild("Veil", {}, {1080, 1920});
    veil_->Add<RoundedRect>(Color::Hex(0x000000).WithAlpha(0.3f));
    Object& panel = canvas.AddChild("Panel", {0, -300}, {800, 500});
    panel_ = &panel.Add<RoundedRect>(Color::Hex(0xc03030).WithAlpha(0.7f), 60);
    title_ = &panel.AddChild("Title", {}, {700, 200}).Add<Label>("Layers", 90);
    engine_.Frame();
  }

  /// Runs that many frames, and fails on the first that looks different over and under layers.
  void Run(int frames) {
    for (; frames > 0; --frames) {
      engine_.Frame();
      const std::string differs = window_.Present();
      ASSERT_EQ(differs, "");
    }
  }

  Engine engine_{{.assetsDir = test::AssetsDir()}};
  test::BothWays window_;
  RoundedRect *stripe_ = nullptr, *panel_ = nullptr;
  Object* veil_ = nullptr;
  Label* title_ = nullptr;
};

TEST_F(Layering, WhatMovesIsDrawnBetweenLayersOfWhatDoesNotAndLooksTheSame) {
  Run(60);
  EXPECT_GE(window_.Drawn(), 55);
  EXPECT_GE(window_.Laid(), window_.Drawn() - 3) << "Only the first frames draw everything";
}

TEST_F(Layering, DrawsEverythingEachFrameWhenToldTo) {
  Run(10);
  ASSERT_GT(window_.Window().LayersLaid(), 0);
  Surface& surface = window_.Window();
  surface.KeepLayers(false);
  for (int frame = 0; frame < 10; ++frame) {
    engine_.Frame();
    EXPECT_TRUE(surface.Present({}));
    EXPECT_EQ(surface.LayersLaid(), 0);
  }
  surface.KeepLayers(true);
  Run(10);
  EXPECT_GT(surface.LayersLaid(), 0);
}

struct Happening {
  const char* what;
  std::function<void(Layering&)> happen;
  bool laysAgain = true;
  friend void PrintTo(const Happening& happening, std::ostream* out) { *out << happening.what; }
};

class WhileTheRaysMove : public Layering, public testing::WithParamInterface<Happening> {};

// Whatever changes below or above, or the window's loss of its picture, is seen at once and as it is.
TEST_P(WhileTheRaysMove, NothingIsStale) {
  Run(40);
  GetParam().happen(*this);
  const int laid = window_.Laid();
  Run(90);
  // What changed is taken into a layer again once it has kept still for half a second, if a layer is worth
  // it.
  EXPECT_GE(window_.Laid() - laid, GetParam().laysAgain ? 30 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    , WhileTheRaysMove,
    testing::Values(
        Happening{"a colour below, as of a theme",
                  [](Layering& test) { test.stripe_->color = Color::Hex(0xe0e0e0); }},
        Happening{"a colour above", [](Layering& test) { test.panel_->color = Color::Hex(0x30c030); }},
        Happening{"a new text above, as of a language", [](Layering& test) { test.title_->text = "Слои"; }},
        Happening{
            "a popup that opens over it all",
            [](auto&) {
              Object& popup =
                  Canvas::Create("Popup", Canvas::kDefaultOrder + 1).AddChild("Box", {0, 200}, {600, 400});
              popup.Add<RoundedRect>(Color::Hex(0xffffff).WithAlpha(0.9f), 40);
              popup.scale = Vec2(0.2f);
              tween::Scale(popup, 1, 0.3f);
            }},
        // What is left above is then too little to be worth a layer, which costs as much as a quarter of the
        // screen.
        Happening{"the veil taken away", [](Layering& test) { test.veil_->SetActive(false); }, false},
        Happening{"a new size",
                  [](auto&) {
                    Screen::SetSize({180, 320});
                  }},
        Happening{"the picture lost", [](Layering& test) { test.window_.Window().Expose(); }}),
    [](const testing::TestParamInfo<Happening>& info) {
      std::string name;
      for (const char c : std::string_view(info.param.what)) {
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      }
      return name;
    });

}  // namespace
}  // namespace tavomi
