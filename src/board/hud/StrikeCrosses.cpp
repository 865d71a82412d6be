#include "board/hud/StrikeCrosses.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kBigStartY = 350;

Object& AddCross(Object& parent, Vec2 position, float size) {
  Object& cross = AddPicture(parent, position, Vec2(size), "board/cross").GetObject();
  cross.name = "Cross";
  cross.SetActive(false);
  return cross;
}

}  // namespace

StrikeCrosses::StrikeCrosses(Object& stage, Object& window)
    : small{&AddCross(stage, {392, 680}, 76), &AddCross(stage, {470, 680}, 76)},
      big_(AddCross(window, {0, kBigStartY}, 190)) {}

void StrikeCrosses::Show(int strike) const {
  Object& cross = *small.at(strike - 1);
  tween::Cancel(cross);
  cross.SetActive(true);
  cross.rotation = 0;
  cross.scale = Vec2(2.2f);
  tween::Scale(cross, 1, 0.35f).With(Ease::OutBounce);
}

void StrikeCrosses::AnimOut() const {
  for (Object* cross : small) {
    if (!cross->IsActive()) continue;
    tween::Rotate(*cross, 90, 0.4f).With(Ease::InQuad);
    tween::Scale(*cross, 0, 0.4f).With(Ease::InBack).Then([cross] { cross->SetActive(false); });
  }
}

void StrikeCrosses::DropBigCross() const {
  big_.position.y = kBigStartY;
  big_.SetActive(true);
  tween::MoveY(big_, -10, 0.3f).With(Ease::OutCubic);
}

void StrikeCrosses::DismissBigCross() const {
  tween::MoveY(big_, -kBigStartY, 0.5f).With(Ease::InCubic).Then([&big = big_] { big.SetActive(false); });
}

}  // namespace tavomi
