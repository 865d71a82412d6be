#pragma once

namespace tavomi {

enum class Edge { Bottom, Right, Top, Left };

/// How much of a graphic shows: a bar that grows from one edge, or a dial that starts there.
struct Fill {
  enum class Method { Straight, Clockwise, Anticlockwise };

  Method method = Method::Straight;
  Edge origin = Edge::Left;
  /// From 0 to 1.
  float amount = 1;

  static constexpr Fill From(Edge origin, float amount = 1) { return {Method::Straight, origin, amount}; }
  static constexpr Fill Clockwise(Edge origin = Edge::Top, float amount = 1) {
    return {Method::Clockwise, origin, amount};
  }
  static constexpr Fill Anticlockwise(Edge origin = Edge::Top, float amount = 1) {
    return {Method::Anticlockwise, origin, amount};
  }
};

}  // namespace tavomi
