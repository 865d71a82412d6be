/*
 * Converts vectors and transforms between the engine's types and Box2D's without scaling, so both
 * sides share the same world units.
 */
#pragma once

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/base/Math.h"

namespace tavomi {

inline b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2d(b2Vec2 v) { return {v.x, v.y}; }

inline Affine FromBox2d(const b2Transform& transform) {
  return {FromBox2d(transform.q.GetXAxis()), FromBox2d(transform.q.GetYAxis()), FromBox2d(transform.p)};
}

}  // namespace tavomi
