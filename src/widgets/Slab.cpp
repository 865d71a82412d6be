/*
 * Stacks two rounded layers of equal size, set apart by the lip's height, and sinks one onto the
 * other.
 */
#include "widgets/Slab.h"

#include "widgets/Theme.h"

namespace tavomi {

Slab::Slab(Paint paint, Corners corners, float lipHeight)
    : lipHeight_(lipHeight), lip_(AddLayer("Lip", corners)), face_(AddLayer("Face", corners)) {
  lip_.GetObject().position.y = -lipHeight_ / 2;
  SetPaint(paint);
  SetSunk(false);
}

void Slab::SetPaint(Paint paint) {
  Skin(face_, paint);
  Skin(lip_, paint.Lip());
}

void Slab::SetSunk(bool sunk) {
  // At 100 high with a lip of 12, both layers are 88 high: the face at +6 and the lip at -6 fill
  // the object, and a sunk face at -6 covers the lip.
  Face().position.y = (sunk ? -lipHeight_ : lipHeight_) / 2;
  lip_.SetEnabled(!sunk);
}

RoundedRect& Slab::AddLayer(const char* name, Corners corners) {
  // Reads lipHeight_, which must therefore be declared before both layers.
  return GetObject().AddChild(name).Stretch({0, lipHeight_ / 2}).Add<RoundedRect>(kWhite, corners);
}

Slab& AddSlab(Object& parent, Vec2 position, Vec2 size, Paint paint, Corners corners) {
  return parent.AddChild("Slab", position, size).Add<Slab>(paint, corners);
}

}  // namespace tavomi
