#pragma once

namespace tavomi {

/// Where the credits go when the finger lets go of them at height `y`, having last moved by `lastMove`.
struct ScrollRelease {
  float target;
  float seconds;
  /// Pulled beyond an end: it springs back, and ignores drags for a moment.
  bool locks;
};

ScrollRelease ReleaseScroll(float y, float lastMove, float bottomLim);

}  // namespace tavomi
