/*
 * Moves a creature along one column and kills the tiles it touches. ChompB places it, and from
 * then on the physics callbacks drive it: contacts lead to Eat, and reaching the catch zone
 * destroys it. A timer flips the mouth independently of that. Both kinds share this path, and only
 * StayBoy, with its change of layer and later of collider, sets the Good Boy apart.
 */
#include "badges/effects/ChompScript.h"

#include "badges/vehicles/Arena.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Image.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

constexpr Clip kBite{"badges/bite"};
constexpr Sprite kBiteMark{"badges/effects/bite"};

struct Mouth {
  Sprite closed, open;
};
/// In the order of ChompKind.
constexpr Mouth kMouths[] = {{"badges/effects/chomp", "badges/effects/chomp-open"},
                             {"badges/effects/good-boy", "badges/effects/good-boy-open"}};

/// Narrower than a column, so that it never catches on the next.
constexpr Vec2 kBodySize{0.56f, 0.62f};
constexpr Vec2 kPictureSize{0.86f, 0.86f};
constexpr float kBiteSeconds = 0.15f;
constexpr float kStaySeconds = 30;

/// Eats into the tile from the creature's side, in the colour of the board behind it.
void AddBiteMark(touchController& tile, bool fromAbove) {
  Object& mark = tile.GetObject().AddChild("KillAnim");
  mark.size = geometry::kTileSize * 1.04f;
  mark.z = -0.1f;
  // The fill grows from the picture's top edge, so a half turn makes it start at the tile's lower
  // edge when the creature is below.
  mark.rotation = fromAbove ? 0 : 180;
  Image& image = mark.Add<Image>(kBiteMark, *Camera::Main().background);
  image.fill = Fill::From(Edge::Top, 0.5f);
  tween::FillTo(image, 1, 0.3f).With(Ease::InQuad);
}

}  // namespace

void ChompB(gameConstructor& game, ChompKind kind) {
  const BuildScope scope;
  Object& creature = Object::Create(kind == ChompKind::GoodBoy ? "GoodBoy" : "Chomp");
  creature.position = ReturnPosFromRand(game.TilesC.ColWithMostTiles());
  creature.z = -1.2f;
  creature.Add<ChompScript>(kind);
}

ChompScript::ChompScript(ChompKind kind)
    : kind_(kind),
      body_(GetObject().Add<Body>(Movement::Vertical)),
      collider_(GetObject().Add<Collider>(Shape::Box(kBodySize))),
      picture_(GetObject().AddChild("Picture", {}, kPictureSize).Add<Image>()),
      biteAudio_(AudioManager::AddEffectSource(GetObject(), kBite)) {
  GetObject().layer = layer::kChomp;
}

void ChompScript::OnCreate() {
  Every("Bite", 0, kBiteSeconds, [this] { Bite(); });
  if (kind_ == ChompKind::GoodBoy) Run(StayBoy());
}

// Each call flips the mouth, so a full bite takes two calls, or 0.3 s, and sounds once, on
// opening. Eating does not wait for an open mouth.
void ChompScript::Bite() {
  bitting_ = !bitting_;
  const Mouth& mouth = kMouths[static_cast<int>(kind_)];
  picture_.SetSprite(bitting_ ? mouth.open : mouth.closed);
  if (bitting_) biteAudio_.Play();
}

Routine ChompScript::StayBoy() {
  co_await Seconds(0.1f);
  GetObject().layer = layer::kGoodBoy;
  co_await Seconds(kStaySeconds);
  // A trigger no longer rests on anything, so the creature can drop out of the board. Contacts end
  // as well, which is why OnTrigger also looks for the catch zone.
  collider_.trigger = true;
}

void ChompScript::OnContact(Collider& other) {
  if (other.GetObject().layer == layer::kCatchZone) return GetObject().Destroy();
  touchController* tile = touchController::Of(&other.GetObject());
  if (!tile) return;

  // Each new contact stops the creature, so it gathers speed from rest after every tile instead of
  // over the whole column.
  body_.velocity = {};
  if (tile->props.IsBig) return tile->trap->BigComped();
  Eat(*tile);
}

// A stone that is cured under its teeth makes no new contact.
void ChompScript::OnContactStay(Collider& other) {
  if (touchController* tile = touchController::Of(&other.GetObject()); tile && !tile->props.IsBig) Eat(*tile);
}

void ChompScript::OnTrigger(Collider& other) {
  if (other.GetObject().layer == layer::kCatchZone) GetObject().Destroy();
}

void ChompScript::Eat(touchController& tile) const {
  // A lasting contact can report the same tile again, and this check keeps a tile that is out of
  // play from getting a second mark.
  if (!tile.InPlay()) return;
  tile.ResetIceCheckJoint();
  AddBiteMark(tile, GetObject().position.y > tile.Position().y);
  tile.KillTile(KillReason::Chomp);
}

}  // namespace tavomi
