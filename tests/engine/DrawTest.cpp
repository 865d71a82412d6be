/*
 * Tests drawing from the scene graph to the pixels. Most tests place objects on a canvas, and many
 * then capture a frame and compare single pixels or the amount and centre of the red in it. Others
 * stop earlier, at the draw order, the mesh of a draw list or the atlas that holds the rasters of
 * pictures. The screen is tiny and its scale round, so expected areas can be worked out by hand.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/Engine.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Clipper.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shapes.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

using testing::ElementsAre;

constexpr Color kRed = Color::Hex(0xff0000), kBlue = Color::Hex(0x0000ff);

/// A screen of 108 x 192 pixels, so ten canvas units are one pixel.
class Draw : public testing::Test {
 protected:
  Draw() {
    std::filesystem::create_directory_symlink(test::AssetsDir() / "fonts", assets_.Path() / "fonts");
    std::filesystem::create_directory(assets_.Path() / "art");
    // Red, with a blue square in its top left quarter.
    AddArt("flag", R"(<svg stroke-width="9" width="200" height="100" viewBox="0 0 20 10">
      <rect width="20" height="10" fill="#f00"/><rect width="5" height="5" fill="#00f"/></svg>)");
    // Has no width or height, just a view box, and is white, so it counts as ink on the black or
    // blue around it.
    AddArt("disc", R"(<svg viewBox="0 0 100 100"><circle cx="50" cy="50" r="50" fill="#fff"/></svg>)");
    Screen::SetSize({108, 192});
  }

  void AddArt(const std::string& name, const char* svg) {
    std::ofstream(assets_.Path() / "art" / (name + ".svg")) << svg;
  }

  static RoundedRect& Blocker(Object& parent, std::string name, Vec2 size, Color color = kWhite) {
    auto& rect = parent.AddChild(std::move(name), {}, size).Add<RoundedRect>(color);
    rect.blocksTouches = true;
    return rect;
  }

  // The renderer is made at the first shot, so tests that never capture do without one.
  void Shoot() {
    if (!renderer_) renderer_.emplace();
    shot_ = renderer_->Capture();
  }

  /// Pixels from the middle, with y up.
  Pixel At(int x, int y) const { return shot_.At(54 + x, 95 - y); }

  /// How many pixels' worth of red there is, and its centre measured like `At`.
  std::pair<float, Vec2> Ink() const {
    float total = 0;
    Vec2 moment(0);
    for (int y = -96; y < 96; ++y) {
      for (int x = -54; x < 54; ++x) {
        total += At(x, y).r / 255.f;
        moment += Vec2(x + 0.5f, y + 0.5f) * (At(x, y).r / 255.f);
      }
    }
    return {total, moment / total};
  }

  // Declared before the engine, which is given its path, and therefore also destroyed after it.
  test::TempDir assets_;
  Engine engine_{{.assetsDir = assets_.Path()}};
  Object& canvas_ = Canvas::Create("Canvas");
  std::optional<Renderer> renderer_;
  Bitmap shot_;
};

TEST_F(Draw, AKeptCanvasCoversTheViewOfEachScreenAndCamera) {
  canvas_.KeepAcrossScenes();
  const Object& corner = canvas_.AddChild("Corner").Anchor({1, 1});
  // The camera sees 5 units up from the middle, and 5 * 108 / 192 = 2.8125 to the side.
  EXPECT_NEAR(Length(corner.WorldPosition() - Vec2(2.8125f, 5)), 0, 1e-4);

  Scenes::Get().Register(0, "wide", [] {
    Object::Create("Camera").Add<Camera>(8.f).GetObject().position = {1, 2};
  });
  Scenes::Get().Load(0);
  engine_.Frame();
  Screen::SetSize({540, 1200});
  EXPECT_NEAR(Length(Camera::Main().WorldToScreen(corner.WorldPosition()) - Vec2(540, 1200)), 0, 0.01);
  // The canvas is matched to the width at first: 540 / 1080 gives a scale of 0.5, and 1200 / 0.5 =
  // 2400 units of height. Matched to the height, the scale is 1200 / 1920 = 0.625, and 540 / 0.625
  // = 864 units of width.
  EXPECT_NEAR(Length(canvas_.size - Vec2(1080, 2400)), 0, 0.01);
  canvas_.Get<Canvas>()->SetMatch(1);
  EXPECT_NEAR(Length(canvas_.size - Vec2(864, 1920)), 0, 0.01);
}

TEST_F(Draw, OrderComesBeforeDepthAndDepthBeforeHierarchy) {
  Blocker(canvas_, "panel", {1, 1});
  Object& world = Object::Create("World");
  Blocker(world, "above", {1, 1}).GetObject().order = Canvas::kDefaultOrder + 1;
  Object& near = Blocker(world, "near", {1, 1}).GetObject();
  // A smaller z is nearer and drawn later. That puts this object after "far", although "far" was
  // added later, and its child follows it.
  near.z = -1;
  Blocker(near, "near child", {1, 1});
  Blocker(world, "far", {1, 1});
  Blocker(world, "inactive", {1, 1}).GetObject().SetActive(false);
  Blocker(world, "disabled", {1, 1}).SetEnabled(false);

  std::vector<std::string> names;
  for (const auto& placed : GraphicsInDrawOrder()) names.push_back(placed.graphic->GetObject().name);
  EXPECT_THAT(names, ElementsAre("far", "near", "near child", "panel", "above"));
}

TEST_F(Draw, ClipsAndMasksHideFromEyeAndFinger) {
  Graphic& back = Blocker(canvas_, "Back", {1080, 1920}, kBlue);
  Object& window = canvas_.AddChild("Window", {0, 100}, {200, 200});
  window.Add<Clipper>();
  Graphic& content = Blocker(window, "Content", {800, 800}, kRed);
  Shoot();
  // The window leaves 20 x 20 pixels of the content, and its centre at 100 units is 10 pixels up.
  // The blue behind adds no red.
  EXPECT_EQ(Ink(), std::pair(400.f, Vec2(0, 10)));
  // Touches are in screen pixels from the bottom left. The window covers y from 96 to 116, so 110
  // falls inside it and 90 on the graphic behind.
  EXPECT_EQ(TouchedGraphic({54, 110}), &content);
  EXPECT_EQ(TouchedGraphic({54, 90}), &back);

  content.GetObject().layer = 9;
  // A layer that the camera leaves out is neither drawn nor touched, so the same finger now
  // reaches the graphic behind.
  Camera::Main().cullingMask = ~MaskOf(9);
  Shoot();
  EXPECT_EQ(Ink().first, 0);
  EXPECT_EQ(TouchedGraphic({54, 110}), &back);
}

TEST_F(Draw, AShakeMovesTheWorldButNoCanvas) {
  Camera::Main().shakeOffset = {0, 2.5f};
  Blocker(Object::Create("World"), "Tile", {1, 1}, kRed);
  Blocker(canvas_, "Button", {100, 100}, kBlue);
  Shoot();
  // The view is 10 units for 192 pixels, so moving the camera up by 2.5 moves the tile down by 48.
  EXPECT_EQ(At(0, -48), Pixel::Of(kRed));
  EXPECT_EQ(At(0, 0), Pixel::Of(kBlue));
}

// Expected areas are in pixels, where the shape's 400 units are 40. A circle has a radius of 20,
// and a ring 50 units thick leaves a hole of radius 15. One corner rounded by 20 loses 400 and
// keeps 100 pi. A turn of 120 degrees about y shows half the width, from behind. The line is 50
// long and 10 wide, with two round ends that make one circle of radius 5. The chevron is a
// triangle of 800 less one of 400.
TEST_F(Draw, ShapesCoverTheirTrueArea) {
  constexpr float kPi = std::numbers::pi_v<float>;
  const std::vector<Vec2> chevron{{-200, 0}, {0, 400}, {200, 0}, {0, 200}};
  const std::pair<std::function<void(Object&)>, float> cases[] = {
      {[](Object& o) { o.Add<Circle>(); }, 400 * kPi},
      {[](Object& o) { o.Add<Circle>(kWhite, 50); }, (400 - 225) * kPi},
      {[](Object& o) { o.Add<RoundedRect>(kWhite, Corners(200, 0, 0, 0)); }, 1200 + 100 * kPi},
      {[](Object& o) { o.Add<RoundedRect>().GetObject().rotation = 30; }, 1600},
      {[](Object& o) { o.Add<RoundedRect>(kWhite, 1).GetObject().turn.y = 120; }, 800},
      {[](Object& o) { o.Add<RoundedRect>().GetObject().scale.x = 0; }, 0},
      {[](Object& o) { o.Add<RoundedRect>().GetObject().Parent()->alpha = 0.5f; }, 800},
      {[](Object& o) {
         o.Add<Line>(kWhite, 100, std::vector<Vec2>{{0, 0}, {300, 400}});
       },
       500 + 25 * kPi},
      {[&](Object& o) { o.Add<Polygon>(kWhite, chevron); }, 400},
  };
  for (const auto& [add, area] : cases) {
    canvas_.DestroyChildren();
    // The offset of 3 and 4 units puts edges between pixels, so the area has to come from partial
    // cover too.
    add(canvas_.AddChild("Group").AddChild("Shape", {3, 4}, {400, 400}));
    Shoot();
    // The margin is a share of the area, so the shape scaled to nothing must leave no red at all.
    EXPECT_NEAR(Ink().first, area, area * 0.015f);
  }
}

TEST_F(Draw, FillsShowTheirShareFromTheirOrigin) {
  // Centres are in pixels on a square that reaches 20 from the middle. A quarter from the left is
  // a strip from -20 to -10, centred on -15. Three quarters anticlockwise from the bottom leave
  // out the bottom left, so the centres of the other three average (10, 10) / 3.
  const std::pair<Fill, Vec2> cases[] = {
      {Fill::From(Edge::Left, 0.25f), {-15, 0}},
      {Fill::From(Edge::Top, 0.5f), {0, 10}},
      {Fill::Clockwise(Edge::Top, 0.25f), {10, 10}},
      {Fill::Anticlockwise(Edge::Bottom, 0.75f), Vec2(10, 10) / 3.f},
  };
  Graphic& square = Blocker(canvas_, "Square", {400, 400});
  for (const auto& [fill, centre] : cases) {
    square.fill = fill;
    Shoot();
    EXPECT_NEAR(Ink().first, 1600 * fill.amount, 2);
    EXPECT_NEAR(Length(Ink().second - centre), 0, 0.1);
  }
}

TEST_F(Draw, ImagesStretchMirrorSliceAndTile) {
  Image& image = canvas_.AddChild("Image").Add<Image>("flag");
  // An image added without a size takes that of its art.
  EXPECT_EQ(image.GetObject().size, Vec2(200, 100));
  image.GetObject().size = {800, 800};
  image.border = {50, 50};
  // Leaves the mode set and the shot taken, so the ink measured after a call belongs to that same
  // picture.
  const auto blueAt = [&](Image::Mode mode, int x, int y) {
    image.mode = mode;
    Shoot();
    return At(x, y) == Pixel::Of(kBlue);
  };
  using enum Image::Mode;
  // Stretched to 80 x 80 pixels, the blue part is a quarter of the width and half of the height,
  // 20 x 40 = 800. The pixel tested is its lower right corner.
  EXPECT_TRUE(blueAt(Stretched, -21, 0));
  EXPECT_EQ(Ink().first, 6400 - 800);
  // With its aspect kept, the picture is 80 x 40 pixels and centred, so its top row is at 19 and
  // the blue covers 20 x 20.
  EXPECT_TRUE(blueAt(KeepAspect, -40, 19));
  EXPECT_EQ(Ink().first, 3200 - 400);
  // The border of 50 units is exactly the blue part, so it stays a corner of 5 x 5 pixels while
  // the middle stretches.
  EXPECT_TRUE(blueAt(Sliced, -38, 38));
  EXPECT_FALSE(blueAt(Sliced, -25, 38));
  // Tiles are 20 x 10 pixels. One starts at x = 0 and reaches from y = 0 to 10, with its blue in
  // the upper half.
  EXPECT_TRUE(blueAt(Tiled, 2, 7));
  image.flipX = true;
  EXPECT_TRUE(blueAt(Stretched, 39, 39));
}

TEST_F(Draw, ATurnedPictureHasNoDarkFringe) {
  Camera::Main().background = kWhite;
  canvas_.AddChild("Disc", {}, {333, 333}).Add<Image>("disc").GetObject().rotation = 20;
  Shoot();
  // White on white must stay white. If the disc's rim were blended with transparent black, some
  // pixels there would come out darker.
  EXPECT_GE(std::ranges::min(shot_.pixels, {}, &Pixel::g).g, 254);
}

TEST_F(Draw, ACapitalSitsInTheMiddleOfATile) {
  Object::Create("Tile").Add<Label>("H", 3, kWhite, kFontHeavy);
  Shoot();
  EXPECT_GT(Ink().first, 300);
  EXPECT_LT(Length(Ink().second), 0.6f);
}

TEST_F(Draw, UnusableSpritesAreListedWithoutDrawing) {
  // Lacks its closing tag, so it cannot be read as a whole; the next one can be, but holds nothing
  // that gets drawn.
  AddArt("cut", R"(<svg viewBox="0 0 9 9"><rect width="9" height="9"/>)");
  AddArt("blank", R"(<svg viewBox="0 0 9 9"><text>no</text></svg>)");
  for (const char* name : {"flag", "cut", "blank", "absent", ""})
    canvas_.AddChild(name).Add<Image>(Sprite(name));
  // The names come sorted, not in the order of use, and without a single shot taken.
  EXPECT_THAT(Sprite::Missing(), ElementsAre("absent", "blank", "cut"));
}

TEST_F(Draw, AScaleTweenNeedsFewRastersAndEndsOnAnExactOne) {
  Object& object = canvas_.AddChild("Disc", {}, {100, 100}).Add<Image>("disc").GetObject();
  tween::Scale(object, 9, 1);
  DrawList list;
  // 70 frames outlast the tween's second, so the last ones show the disc at rest.
  for (int frame = 0; frame < 70; ++frame) {
    engine_.Frame();
    list.Build();
  }
  const auto uploads = list.GetAtlas().TakeUploads();
  EXPECT_LE(uploads.size(), 7u);
  // Ten pixels scaled by 9 make 90, with a border of one pixel on each side.
  EXPECT_EQ(uploads.back().bitmap.width, 90 + 2);
}

TEST_F(Draw, TheAtlasStaysWithinItsBudget) {
  Atlas atlas;
  // A new key in each round means a new raster, so without trimming the pages would keep adding
  // up.
  for (std::uint64_t frame = 0; frame < 3 * Atlas::kPageBudget; ++frame) {
    atlas.Get({this, frame}, [] { return Atlas::Raster{Bitmap(1100, 1100)}; });
    atlas.Trim();
    EXPECT_LE(atlas.PageCount(), Atlas::kPageBudget);
  }
}

TEST_F(Draw, InTheBackgroundAPictureComesAFrameLateExceptInAScenesFirstFrame) {
  canvas_.AddChild("Disc", {}, {100, 100}).Add<Image>("disc");
  DrawList list;
  list.GetAtlas().RasteriseInBackground();
  list.Build();
  const std::size_t disc = list.GetMesh().vertices.size();
  EXPECT_GT(disc, 0u);

  canvas_.AddChild("Flag", {}, {200, 100}).Add<Image>("flag");
  // The flag's raster is not in yet, so the mesh is as large as with the disc alone.
  list.Build();
  EXPECT_EQ(list.GetMesh().vertices.size(), disc);
  // Waits for the work in the background, so that the next build finds the flag without depending
  // on timing.
  list.GetAtlas().Finish();
  list.Build();
  EXPECT_GT(list.GetMesh().vertices.size(), disc);

  Scenes::Get().Register(0, "Next", [] {
    Canvas::Create("Canvas", 0).AddChild("Big", {}, {500, 500}).Add<Image>("disc");
  });
  Scenes::Get().Load(0);
  engine_.Frame();
  list.Build();
  EXPECT_GT(list.GetMesh().vertices.size(), 0u);
}

TEST_F(Draw, UntilItsRasterIsInAPictureShowsTheNearestSizeOfItsArt) {
  Atlas atlas;
  atlas.RasteriseInBackground();
  const auto square = [](int side) { return [side] { return Atlas::Raster{Bitmap(side, side)}; }; };
  const auto soon = [&](std::uint64_t size) {
    // The first key part stands for the art and the second for the size. Entries that share the
    // first part can fill in for one another.
    const Atlas::Entry* entry = atlas.GetSoon({this, size}, Vec2(size), [&] { return square(int(size)); });
    return entry ? int(entry->size.x) : 0;
  };
  const auto nextFrame = [&] {
    atlas.Finish();
    atlas.BeginFrame(false);
  };

  atlas.BeginFrame(false);
  EXPECT_EQ(soon(10), 0);
  nextFrame();
  EXPECT_EQ(soon(10), 10);
  // Shows the 10 that is there, and also asks for 40, which arrives with the next frame.
  EXPECT_EQ(soon(40), 10);
  nextFrame();
  EXPECT_EQ(soon(20), 40) << "the smallest that is large enough";
  EXPECT_EQ(soon(90), 40) << "or else the largest";
  nextFrame();
  atlas.BeginFrame(true);
  // In a frame begun with true, the exact raster is made at once instead of a nearest one being
  // shown.
  EXPECT_EQ(soon(30), 30);

  // What was asked for before the atlas started afresh never lands on its new pages.
  atlas.BeginFrame(false);
  EXPECT_EQ(soon(50), 90);
  for (std::uint64_t big = 0; atlas.PageCount() <= Atlas::kPageBudget; ++big) {
    // Keyed by another address, so these fill the pages without becoming sizes of the art under
    // test. One page over the budget makes the trim start afresh.
    atlas.Get({&atlas, big}, [] { return Atlas::Raster{Bitmap(1500, 1500)}; });
  }
  atlas.Trim();
  nextFrame();
  EXPECT_TRUE(atlas.TakeUploads().empty());
  EXPECT_EQ(soon(50), 0);
}

TEST_F(Draw, AGraphicsTweenEndsWithItsObjectsAndSurvivesItsRemoval) {
  Graphic& graphic = Blocker(canvas_, "Square", {1, 1});
  tween::Fade(graphic, 0, 1);
  engine_.Step(0.5f);
  // Cancelling by the object also ends the tween of its graphic, so the alpha stays at the half it
  // had reached.
  tween::Cancel(graphic.GetObject());
  engine_.Step(1);
  EXPECT_NEAR(graphic.color.a, 0.5f, 0.02f);

  bool done = false;
  tween::Tint(graphic, kRed, 1).Then([&] { done = true; });
  graphic.Remove();
  engine_.Step(1.1f);
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace tavomi
