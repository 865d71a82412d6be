/*
 * Builds the first slide's picture as one sheet, so that the caller can hide all of it through the
 * returned object. The traps bob without end, while the word's tiles fall once, one after another.
 * The tweens start as the panel is built, with the word's delays counted from then.
 */
#include "menus/tutorial/IntroPanel.h"

#include "board/tiles/TileFace.h"
#include "core/text/LangManager.h"
#include "engine/anim/Tween.h"
#include "engine/base/Utf8.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kWordY = -270;
constexpr float kTileScale = 130;
constexpr float kTilePitch = 170;

struct Onlooker {
  Sprite picture;
  Vec2 position;
  float size, tilt;
  /// The white ghost is lost on the light background and the dark bomb on the dark one, so those two
  /// stand on a round slab.
  bool onDisc;
};

constexpr Onlooker kOnlookers[] = {{"traps/ghost", {-310, 20}, 190, 10, true},
                                   {"traps/stone", {0, 70}, 220, -4, false},
                                   {"traps/bomb", {310, 20}, 190, -12, true}};
constexpr float kDiscSize = 230;
constexpr float kOnDiscScale = 0.8f;

// Each trap takes 0.2 seconds longer per swing than the one before (1.3, 1.5, 1.7), so they drift
// out of step.
void AddOnlookers(Object& panel) {
  float seconds = 1.3f;
  for (const Onlooker& onlooker : kOnlookers) {
    Object* picture = nullptr;
    if (onlooker.onDisc) {
      Slab& disc = AddSlab(panel, onlooker.position, Vec2(kDiscSize), palette::kRaised, kDiscSize / 2);
      AddPicture(disc.Face(), {}, Vec2(onlooker.size * kOnDiscScale), onlooker.picture);
      // Tilt and bobbing go to the disc, which carries its picture along. Without a disc they go
      // to the picture itself.
      picture = &disc.GetObject();
    } else {
      picture = &AddPicture(panel, onlooker.position, Vec2(onlooker.size), onlooker.picture).GetObject();
    }
    picture->rotation = onlooker.tilt;
    tween::MoveY(*picture, onlooker.position.y + 22, seconds).With(Ease::InOutSine).PingPong();
    seconds += 0.2f;
  }
}

void AddWord(Object& panel) {
  // Decoded first, so that the size counts letters and not bytes.
  const std::u32string word = utf8::Decode(GetText("SoloTutoIntroWord"));
  const float width = kTilePitch * static_cast<float>(word.size());
  AddSlab(panel, {0, kWordY - 112}, {width + 60, 44}, palette::kRaised, 18);
  // Centres the row: five letters are 850 wide, so the tiles stand at -340, -170, 0, 170 and 340.
  float x = (kTilePitch - width) / 2;
  float delay = 0.4f;
  for (const char32_t letter : word) {
    TileFace& face = TileFace::Create(panel);
    face.Show(Face::Plain, letter);
    Object& tile = face.GetObject();
    tile.scale = Vec2(kTileScale);
    tile.position = {x, kWordY + 420};
    // Unseen until its own delay is over, or the waiting tiles would hang above the word. The
    // fifth starts at 0.4 + 4 * 0.12 = 0.88 seconds.
    tile.alpha = 0;
    tween::Fade(tile, 1, 0.1f).Delay(delay);
    tween::MoveY(tile, kWordY, 0.7f).With(Ease::OutBounce).Delay(delay);
    x += kTilePitch;
    delay += 0.12f;
  }
}

}  // namespace

Object& AddIntroPanel(Object& stage) {
  Object& panel = AddBox(stage, {}, {}, palette::kBackground, 0).GetObject().Stretch();
  AddOnlookers(panel);
  AddWord(panel);
  return panel;
}

}  // namespace tavomi
