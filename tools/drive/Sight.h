#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"

namespace tavomi {
class Touchable;
}

namespace tavomi::drive {

/// What a player can read and touch at this moment, worked out without drawing.
class Sight {
 public:
  Sight();

  /// {name, text, rect} of each control that a finger at its centre would press or drag.
  nlohmann::json Controls() const;
  /// {text, rect, overflow} of each label that is on the screen and not faded out, from back to front.
  nlohmann::json Texts() const;

 private:
  struct SeenText {
    const Object* object;
    std::string text;
    Rect rect;
    bool overflow;
  };

  /// From the world to the screen, by the front-most camera that sees the graphic.
  std::optional<Affine> ToScreen(const PlacedGraphic& placed) const;
  void NoteLabel(const PlacedGraphic& placed);
  /// The part of the control that shows: its own rectangle, or else what it has to touch.
  std::optional<Rect> AreaOf(const Touchable& control) const;
  std::string TextOf(const Touchable& control) const;

  std::vector<PlacedGraphic> graphics_ = GraphicsInDrawOrder();
  std::vector<View> views_ = Camera::Views();
  std::vector<SeenText> texts_;
};

}  // namespace tavomi::drive
