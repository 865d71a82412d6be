#pragma once

#include "widgets/Panels.h"

namespace tavomi {

/// The game's chunky shape: a rounded face above a darker lip, which together fill the object.
class Slab final : public Component {
 public:
  static constexpr float kLipHeight = 12;

  explicit Slab(Paint paint, Corners corners = kSlabRadius, float lipHeight = kLipHeight);

  /// The parent for what is shown on the slab, and sinks with it.
  Object& Face() const { return face_.GetObject(); }
  void SetPaint(Paint paint);
  /// Pushes the face down onto the lip.
  void SetSunk(bool sunk);

 private:
  RoundedRect& AddLayer(const char* name, Corners corners);

  float lipHeight_;
  RoundedRect& lip_;
  RoundedRect& face_;
};

Slab& AddSlab(Object& parent, Vec2 position, Vec2 size, Paint paint = palette::kRaised,
              Corners corners = kSlabRadius);

}  // namespace tavomi
