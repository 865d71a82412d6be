/*
 * Adds pictures as child objects: AddIcon asks AddPicture for a square box and then paints the
 * result, while AddPicture alone leaves the tint white.
 */
#include "widgets/Icons.h"

#include "widgets/Theme.h"

namespace tavomi {

Image& AddIcon(Object& parent, Vec2 position, float size, Sprite icon, Paint paint) {
  Image& image = AddPicture(parent, position, Vec2(size), icon);
  Skin(image, paint);
  return image;
}

Image& AddPicture(Object& parent, Vec2 position, Vec2 size, Sprite picture) {
  return parent.AddChild("Picture", position, size).Add<Image>(picture, kWhite, Image::Mode::KeepAspect);
}

}  // namespace tavomi
