/*
 * Keeps a pool of ring dials and lends one to each bomb that asks. A lookup returns the ring tied
 * to that bomb, else reuses one whose bomb is null, else adds one. Release clears the link but
 * keeps the dial for later use.
 */
#include "match/challenges/hud/BombRings.h"

#include "board/gameConstructor.h"
#include "engine/draw/Shapes.h"

namespace tavomi {
namespace {

constexpr Color kFuse = Color::Bytes(255, 190, 77);
constexpr float kDiameter = 0.9f;
constexpr float kThickness = 0.085f;
constexpr int kWideBoard = 6;

Tween Unwind(Graphic& dial) {
  tween::Cancel(dial.GetObject());
  // A fuller ring takes longer: half full gives 0.06 + 0.03 = 0.09 seconds.
  return tween::FillTo(dial, 0, 0.06f + 0.06f * std::clamp(dial.fill.amount, 0.f, 1.f));
}

}  // namespace

BombRings::BombRings() : holder_(Object::Create("BombRadialFillCanvas")) { holder_.order = order::kHud - 1; }

Graphic& BombRings::GetBombRadRef(const touchController& bomb) {
  auto ring = std::ranges::find(bombRadialObjs_, &bomb, &Ring::bomb);
  if (ring != bombRadialObjs_.end()) return *ring->dial;

  ring = std::ranges::find(bombRadialObjs_, nullptr, &Ring::bomb);
  if (ring == bombRadialObjs_.end()) {
    // Insertion may move the vector's storage, so the iterator is taken anew.
    ring = bombRadialObjs_.insert(
        ring, {&holder_.AddChild("Ring", {}, Vec2(kDiameter)).Add<Circle>(kFuse, kThickness), nullptr});
  }
  ring->bomb = &bomb;

  Graphic& dial = *ring->dial;
  Object& object = dial.GetObject();
  // A ring just released may still be unwinding, and that tween would go on emptying it for its
  // new bomb.
  tween::Cancel(object);
  object.scale = Vec2(bomb.game.mode.boardSize.x < kWideBoard ? 0.95f : 0.8f);
  dial.color = kFuse;
  dial.fill = Fill::Clockwise(Edge::Top, 0);
  return dial;
}

void BombRings::ReleaseBombRadRef(const touchController& bomb) {
  const auto ring = std::ranges::find(bombRadialObjs_, &bomb, &Ring::bomb);
  if (ring == bombRadialObjs_.end()) return;
  Unwind(*ring->dial);
  ring->bomb = nullptr;
}

void BombRings::HideAllBombRadRefs() {
  for (const Ring& ring : bombRadialObjs_) {
    Object& object = ring.dial->GetObject();
    Unwind(*ring.dial).Then([&object] { object.SetActive(false); });
  }
}

}  // namespace tavomi
