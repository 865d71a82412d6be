#pragma once

#include <optional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// What one camera shows now.
struct View {
  /// From the world to screen points: with the shake, and without it as for canvases.
  Affine shaken, steady;
  LayerMask cullingMask = kAllLayers;
  std::optional<Color> background;

  const Affine& ToScreen(bool onCanvas) const { return onCanvas ? steady : shaken; }
  bool Sees(int layer) const { return (cullingMask & MaskOf(layer)) != 0; }
};

/// An orthographic view of the world, centred on its object.
class Camera final : public Component {
 public:
  static constexpr float kDefaultSize = 5;

  explicit Camera(float size = kDefaultSize, std::optional<Color> background = {});

  /// The oldest camera there is. A scene that has none is given one.
  static Camera& Main();
  /// The part of the world that the main camera shows, or that a default one would.
  static Rect MainArea();
  /// Of the live cameras in drawing order; that of a default camera when there is none.
  static std::vector<View> Views();

  /// Half the height of the view, in world units.
  float Size() const { return size_; }
  void SetSize(float size);

  LayerMask cullingMask = kAllLayers;
  /// A camera of greater depth is drawn over one of less.
  int depth = 0;
  /// Without one, what the cameras before it drew shows through.
  std::optional<Color> background;

  /// These move the picture of the world, but neither the canvases nor the conversions below.
  Vec2 shakeOffset{0};
  float shakeRoll = 0;

  Rect Area() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToViewport(Vec2 world) const;

 private:
  float size_;
};

}  // namespace tavomi
