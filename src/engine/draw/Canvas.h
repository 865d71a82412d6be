#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// Sizes and scales a root object to cover the main camera's view, so that its children are laid out
/// in reference units and still have true world positions. It holds from the moment it is added.
class Canvas final : public Component {
 public:
  static constexpr int kLayer = 5;
  static constexpr int kDefaultOrder = 10;
  static constexpr Vec2 kReferenceSize{1080, 1920};

  /// Puts the object on `kLayer` and gives it that order; the world's is 0 unless set.
  explicit Canvas(int order = kDefaultOrder, float match = 0);

  /// A new root object with a canvas on it.
  static Object& Create(std::string name, int order = kDefaultOrder, float match = 0);

  /// 0 keeps the reference width on any screen, 1 the reference height.
  float Match() const { return match_; }
  void SetMatch(float match);

  /// Screen pixels to one reference unit.
  float PixelsPerUnit() const;

  /// The engine calls this when the screen or the main camera changes.
  static void FitAll();

  void OnEnable() override { Fit(); }
  void OnSceneLoaded() override { Fit(); }
  void OnFrame() override { Fit(); }

 private:
  void Fit();

  float match_;
};

}  // namespace tavomi
