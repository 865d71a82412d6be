#include "menus/about/AboutScroll.h"

#include <algorithm>

namespace tavomi {
namespace {

constexpr float kFlingFactor = 8;

}  // namespace

ScrollRelease ReleaseScroll(float y, float lastMove, float bottomLim) {
  if (y > bottomLim) return {bottomLim, 0.3f, true};
  if (y < 0) return {0, 0.3f, true};
  return {std::clamp(y + kFlingFactor * lastMove, 0.f, bottomLim), 0.4f, false};
}

}  // namespace tavomi
