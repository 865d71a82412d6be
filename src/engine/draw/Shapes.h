#pragma once

#include <vector>

#include "engine/draw/Corners.h"
#include "engine/draw/Graphic.h"

// Flat shapes made of geometry, with smooth edges at any size.
namespace tavomi {

/// Fills its object's rectangle; or, with a `thickness`, outlines it on the inside.
class RoundedRect : public Graphic {
 public:
  explicit RoundedRect(Color color = kWhite, Corners corners = {}, float thickness = 0)
      : Graphic(color), corners(corners), thickness(thickness) {}

  Corners corners;
  float thickness;

  void Draw(const Painter& painter) const override;
};

/// A disc or, with a `thickness`, a ring. On an object that is not square it is a pill.
class Circle : public RoundedRect {
 public:
  explicit Circle(Color color = kWhite, float thickness = 0) : RoundedRect(color, kFullyRound, thickness) {}
};

/// A stroke with round ends through points in its object's units.
class Line : public Graphic {
 public:
  Line(Color color, float width, std::vector<Vec2> points = {})
      : Graphic(color), width(width), points(std::move(points)) {}

  float width;
  std::vector<Vec2> points;

  void Draw(const Painter& painter) const override;
};

/// The area within points in its object's units. The outline must not cross itself.
class Polygon : public Graphic {
 public:
  explicit Polygon(Color color, std::vector<Vec2> points = {}) : Graphic(color), points(std::move(points)) {}

  std::vector<Vec2> points;

  void Draw(const Painter& painter) const override;
};

}  // namespace tavomi
