#include "app/TitleScene.h"

#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Shapes.h"
#include "engine/text/Label.h"
#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

constexpr std::string_view kName = "TAVOMI";
constexpr Vec2 kTileSize{144, 168};
constexpr float kTilePitch = 160;
constexpr float kCorner = 28;
constexpr float kLip = 14;
constexpr float kHopSeconds = 0.18f;
constexpr Color kBackground = Color::Hex(0x1b1e25), kInk = Color::Hex(0x22262e);
constexpr Color kVowel = Color::Hex(0xf8a86a), kConsonant = Color::Hex(0xf4f1ea);

void AddTile(Object& canvas, const std::string& letter, float x, Color color) {
  Object& tile = canvas.AddChild("Tile" + letter, {x, 0}, kTileSize);
  tile.Add<RoundedRect>(color.Shaded(0.72f), kCorner).blocksTouches = true;
  Object& face = tile.AddChild("Face", {0, kLip / 2}, kTileSize - Vec2(0, kLip));
  face.Add<RoundedRect>(color, kCorner);
  face.Add<Label>(letter, 100, kInk, kFontHeavy);

  tile.Add<Touchable>().Click.Connect(tile, [&tile](const Pointer&) {
    if (tween::IsRunning(tile)) return;
    tween::MoveY(tile, Rng().Float(80, 240), kHopSeconds).With(Ease::OutQuad).PingPong(2);
  });
}

}  // namespace

void BuildTitleScene() {
  Camera::Main().background = kBackground;
  Object& canvas = Canvas::Create("Title");
  for (std::size_t i = 0; i < kName.size(); ++i) {
    AddTile(canvas, {kName[i]}, (i - (kName.size() - 1) / 2.f) * kTilePitch, i % 2 ? kVowel : kConsonant);
  }
}

}  // namespace tavomi
