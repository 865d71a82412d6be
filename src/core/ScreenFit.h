#pragma once

#include "core/SceneIndex.h"

namespace tavomi {

/// Fits layouts that were made for 9:16 to taller screens.
class ScreenFit {
 public:
  /// For a screen of this width / height, taken once at start-up.
  void SetDeviceRatio(float ratio) { deviceRatio_ = ratio; }

  /// From 0 on the tallest phones to 1 on 9:16 and anything wider.
  float NormalizedRatio() const;
  bool IsTallRatio() const;

  /// A layout value that is `normal` on 9:16 and `tall` on about 9:18.7, and goes on in that line.
  float AspectNormalized(float tall, float normal) const;
  /// The same, times a factor that reaches `extraProportion` on the tallest screens.
  float AspectNormalized(float tall, float normal, float extraProportion) const;

  /// Adapts the cameras and canvases of the scene that has just been loaded.
  void AdjustToTallScreen(SceneIndex scene) const;

 private:
  float deviceRatio_ = 9.f / 16;
};

}  // namespace tavomi
