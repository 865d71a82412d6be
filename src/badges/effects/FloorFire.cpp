/*
 * Builds a wall of flames along the floor and plays it as one timed rise and fall. The constructor
 * makes a swaying sheet and a particle source from each entry of kSheets, plus the clip that
 * scales the whole wall. FireUp must come first, since it activates the object; SetFlames then
 * controls the sound and the particles. The object stays active after the clip, and the caller
 * switches it off.
 */
#include "badges/effects/FloorFire.h"

#include "board/rules/Geometry.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Image.h"
#include "engine/draw/Particles.h"
#include "widgets/Palette.h"

namespace tavomi {
namespace {

constexpr Clip kFire{"badges/fire"};
constexpr Sprite kFireWall{"badges/effects/fire-wall"};
constexpr Sprite kFlame{"badges/effects/flame"};
constexpr Vec2 kWallSize{6.6f, 1.2f};

/// From the back to the front.
struct Sheet {
  Color color;
  float height;
  /// How far it sways to one side, and in how many seconds.
  float sway, seconds;
};
// Each sheet is lower than the one behind it, so all the colours show. Heights are shares of the
// wall's 1.2: the front one stands 0.45 * 1.2 = 0.54 high.
constexpr Sheet kSheets[] = {{palette::kRed, 1, 0.3f, 0.37f},
                             {Color::Hex(0xf8803c), 0.75f, -0.35f, 0.29f},
                             {palette::kGold, 0.45f, 0.25f, 0.23f}};

}  // namespace

FloorFire& FloorFire::Create() {
  Object& fire = Object::Create("FireParent");
  fire.position.y = geometry::kFloorTop;
  fire.z = -2;
  fire.SetActive(false);
  return fire.Add<FloorFire>();
}

FloorFire::FloorFire()
    : animator_(GetObject().Add<Animator>()), sound_(AudioManager::AddEffectSource(GetObject(), kFire)) {
  Object& wall = GetObject().AddChild("Wall");
  for (const Sheet& sheet : kSheets) {
    Object& flames = wall.AddChild("Sheet", {}, kWallSize * Vec2(1, sheet.height));
    // With the pivot at its foot, a sheet grows upwards from the floor when the wall is scaled.
    flames.pivot.y = 0;
    flames.Add<Image>(kFireWall, sheet.color).flipX = sheet.sway < 0;
    tween::MoveX(flames, sheet.sway, sheet.seconds).With(Ease::InOutSine).PingPong();

    GetObject().AddChild("Part").Add<Particles>(ParticleStyle{.sprite = kFlame,
                                                              .colors = {sheet.color},
                                                              .rate = 22,
                                                              .playOnEnable = false,
                                                              .area = {5.4f, 0.4f},
                                                              .spread = 20,
                                                              .speed = {1.6f, 3},
                                                              .life = {0.35f, 0.6f},
                                                              .size = {0.2f, 0.4f},
                                                              .endScale = 0.2f});
  }
  // Pairs of seconds and height. The peak is at 1.1 s, and StackManager burns the row at 1.2 s,
  // just after it.
  animator_.AddClip("FireUp").Track(
      wall.scale.y, {{0, 0}, {0.4f, 0.35f}, {1.1f, 1.05f}, {1.6f, 0.95f}, {2.1f, 0.4f}, {3.2f, 0}});
}

void FloorFire::FireUp() {
  GetObject().SetActive(true);
  animator_.Play("FireUp");
}

void FloorFire::SetFlames(bool burning) const {
  if (burning) sound_.Play();
  // The sources are built with playOnEnable off, so they wait for this call even when the object
  // is already active.
  for (Particles* flames : GetObject().FindAll<Particles>()) burning ? flames->Play() : flames->Stop();
}

}  // namespace tavomi
