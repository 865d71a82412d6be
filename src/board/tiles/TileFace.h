#pragma once

#include "board/tiles/TilesetManager.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Image;
class Label;
class RoundedRect;

/// The picture of one tile, on the board or anywhere else. It is 1.2 by 1.4 of its object's units;
/// scale the object for any other size.
class TileFace : public Component {
 public:
  /// On a new child of `parent`, named "face".
  static TileFace& Create(Object& parent, TileSet set = TilesetManager::ChosenSet());
  explicit TileFace(TileSet set);

  /// Dots under a plain letter tell its value in the current language.
  void Show(Face face, char32_t letter, bool pressed = false);
  void SetPressed(bool pressed) { Show(face_, letter_, pressed); }
  void SetFace(Face face) { Show(face, letter_, pressed_); }

  Face ShownFace() const { return face_; }
  /// The part that sinks when the tile is pressed.
  Object& Top() const;

 private:
  void ShowLetter(const FaceArt& art);
  void ShowValue(const FaceArt& art);

  TileSet set_;
  Face face_ = Face::Plain;
  char32_t letter_ = 0;
  bool pressed_ = false;

  RoundedRect& lip_;
  RoundedRect& top_;
  Image& picture_;
  Image& emblem_;
  Label& label_;
  Image& dots_;
};

}  // namespace tavomi
