#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Image.h"
#include "engine/draw/Screen.h"
#include "engine/draw/Shapes.h"
#include "engine/physics/Physics.h"
#include "engine/text/Label.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

constexpr int kColumns = 8, kBodies = 80, kTweens = 200, kDrawnThings = 500;
constexpr int kGraphicsPerTile = 3;
constexpr Vec2 kTileSize{0.6f, 0.7f};

void BuildStack() {
  Object& board = Object::Create("Board");
  board.AddChild("Floor", {0, -3.75f}).Add<Collider>(Shape::Box({8, 1}));
  for (int i = 0; i < kBodies; ++i) {
    const int row = i / kColumns, column = i % kColumns;
    Object& tile = board.AddChild("Tile", {-2.38f + 0.68f * column, -2.9f + kTileSize.y * row}, kTileSize);
    tile.Add<Body>(Movement::Vertical);
    tile.Add<Collider>(Shape::Box(kTileSize));
    tile.Add<RoundedRect>(kBlack, 0.1f);
    Object& face = tile.AddChild("Face", {0, 0.05f}, Vec2(kTileSize.x));
    face.Add<RoundedRect>(kWhite, 0.1f);
    face.Add<Label>(std::string(1, static_cast<char>('A' + i % 26)), 0.4f, kBlack);
  }
}

void BuildCoins() {
  Object& coins = Object::Create("Coins");
  for (int i = 0; i < kDrawnThings - kBodies * kGraphicsPerTile; ++i) {
    const int row = i / 13, column = i % 13;
    Object& coin = coins.AddChild("Coin", {-2.4f + 0.4f * column, -4 + 0.4f * row}, Vec2(0.3f));
    coin.Add<Image>("icons/coin");
    if (i >= kTweens) continue;
    const Tween motion = i % 2 == 0 ? tween::MoveY(coin, 0, 1) : tween::Scale(coin, 1.5f, 0.4f);
    motion.With(Ease::InOutCubic).PingPong();
  }
}

/// All that a busy frame costs before the draw calls, or without drawing.
void BusyFrame(benchmark::State& state, bool drawn) {
  Engine engine({.assetsDir = test::AssetsDir()});
  Screen::SetSize({1080, 1920});
  BuildStack();
  BuildCoins();
  DrawList list;
  const auto frame = [&] {
    engine.Frame();
    if (drawn) list.Build();
  };
  for (int warmUp = 0; warmUp < 120; ++warmUp) frame();
  if (!Sprite::Missing().empty()) state.SkipWithError("a picture is missing");

  for (auto _ : state) frame();
  state.counters["vertices"] = list.GetMesh().NextVertex();
}
BENCHMARK_CAPTURE(BusyFrame, Drawn, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BusyFrame, Undrawn, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavomi
