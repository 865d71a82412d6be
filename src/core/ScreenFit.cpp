/*
 * Turns the device's width / height ratio into layout values by moving along a straight line
 * between the tallest screens and 9:16. NormalizedRatio gives the position on that line, and the
 * layout values, camera size and canvas match are all derived from it. The ratio must be set
 * before the first scene is adapted, or 9:16 is assumed.
 */
#include "core/ScreenFit.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/World.h"

namespace tavomi {
namespace {

// These two add up to 0.5625, which is 9 / 16, so NormalizedRatio reaches 1 exactly there. Change
// them together.
constexpr float kTallestRatio = 0.4618f;
constexpr float kRatioRange = 0.1007f;
// Just under 0.5625, so that a 9:16 screen does not count as tall.
constexpr float kTallBelow = 0.562f;
/// A layout's tall value holds this far along the way from 9:16 to the tallest screens.
constexpr float kTallValueAt = 0.8f;

constexpr float kTallMenuCameraSize = 5.36f;
constexpr float kTallBoardCameraSize = 5.763f;
constexpr float kTallestCameraFactor = 1.04f;
constexpr float kTallestCanvasMatch = 0.35f;

/// How much of the extra proportion applies: all of it on the tallest screens. The curve was fitted by eye.
float ExtraShare(float ratio) {
  float share = (ratio - kTallestRatio) / -0.0246f + 1;
  // The line is 1 at a ratio of 0.4618 and crosses 0 near 0.4864; beyond that its slope is cut to
  // about 0.375.
  if (share < 0) {
    share = (share * -0.5637f + share * -1.522f) * -0.18f;
    if (share < -1) share += 1;
  }
  return std::min(share, 1.f);
}

}  // namespace

float ScreenFit::NormalizedRatio() const {
  return std::clamp((deviceRatio_ - kTallestRatio) / kRatioRange, 0.f, 1.f);
}

bool ScreenFit::IsTallRatio() const { return deviceRatio_ < kTallBelow; }

float ScreenFit::AspectNormalized(float tall, float normal) const {
  // Extends the line past `tall`. With tall 8 and normal 0 this is 10, and a normalized ratio of
  // 0.2 leads back to 8.
  const float tallest = normal + (tall - normal) / kTallValueAt;
  return tallest + (normal - tallest) * NormalizedRatio();
}

float ScreenFit::AspectNormalized(float tall, float normal, float extraProportion) const {
  return ((extraProportion - 1) * ExtraShare(deviceRatio_) + 1) * AspectNormalized(tall, normal);
}

void ScreenFit::AdjustToTallScreen(SceneIndex scene) const {
  log::Debug("Ratio is {}, adjusting to tall screen", deviceRatio_);
  const bool showsBoard = scene == SceneIndex::Match || scene == SceneIndex::Tutorial;
  const float cameraSize = AspectNormalized(showsBoard ? kTallBoardCameraSize : kTallMenuCameraSize,
                                            Camera::kDefaultSize, kTallestCameraFactor);
  Camera::Main().SetSize(cameraSize);

  // Not the same pair as above: VsTutorial has the menu camera but a fixed match of 0.
  const bool keepsWidth = scene == SceneIndex::Tutorial || scene == SceneIndex::VsTutorial;
  const float match = keepsWidth ? 0 : Lerp(kTallestCanvasMatch, 1.f, NormalizedRatio());
  for (Canvas* canvas : World::Get().FindAll<Canvas>()) canvas->SetMatch(match);
}

}  // namespace tavomi
