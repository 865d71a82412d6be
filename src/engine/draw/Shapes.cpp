/*
 * Hands each shape's public fields to the painter as they are at the time of drawing.
 */
#include "engine/draw/Shapes.h"

#include "engine/draw/Painter.h"

namespace tavomi {

void RoundedRect::Draw(const Painter& painter) const {
  painter.Box(painter.Area(), color, corners, thickness);
}

void Line::Draw(const Painter& painter) const {
  // Starts at the second point, so fewer than two points draw nothing.
  for (std::size_t i = 1; i < points.size(); ++i) painter.Segment(points[i - 1], points[i], width, color);
}

void Polygon::Draw(const Painter& painter) const { painter.Polygon(points, color); }

}  // namespace tavomi
