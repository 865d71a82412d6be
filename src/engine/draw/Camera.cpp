/*
 * Keeps a shared list of cameras and turns what they show into transforms from world to screen. A
 * camera adds itself when built, and dead ones drop out whenever the list is fetched. Building or
 * resizing one refits the canvases, which take their place from `MainArea`.
 */
#include "engine/draw/Camera.h"

#include "engine/base/Global.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"

namespace tavomi {
namespace {

/// Oldest first.
std::vector<Ref<Camera>>& AllCameras() {
  auto& cameras = Global<std::vector<Ref<Camera>>>();
  std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera; });
  return cameras;
}

Rect AreaAround(Vec2 centre, float size) {
  const Vec2 half(size * Screen::Aspect(), size);
  return {centre - half, centre + half};
}

Affine WorldToScreenOf(const Rect& area, Vec2 offset = {}, float roll = 0) {
  // The factor is screen points per world unit: a camera of size 5 sees 10 units in height, so a
  // screen 1920 high gives 192.
  const Vec2 right = Direction(-roll) * (Screen::Size().y / area.Size().y);
  Affine toScreen{right, {-right.y, right.x}};
  toScreen.origin = Screen::Size() / 2.f - toScreen.Vector(area.Centre() + offset);
  return toScreen;
}

}  // namespace

Camera::Camera(float size, std::optional<Color> background) : background(background), size_(size) {
  AllCameras().emplace_back(*this);
  // Comes after joining the list, since this may now be the main camera.
  Canvas::FitAll();
}

Camera& Camera::Main() {
  return AllCameras().empty() ? Object::Create("Main Camera").Add<Camera>() : *AllCameras().front();
}

// Checks the list first, so that asking for the area doesn't create a camera as `Main` would.
Rect Camera::MainArea() { return AllCameras().empty() ? AreaAround({}, kDefaultSize) : Main().Area(); }

std::vector<View> Camera::Views() {
  // A copy, because sorting must not disturb the order by age that `Main` relies on; the stable
  // sort keeps that order among equal depths.
  std::vector<Ref<Camera>> cameras = AllCameras();
  if (cameras.empty()) return {{WorldToScreenOf(MainArea()), WorldToScreenOf(MainArea())}};

  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  std::vector<View> views;
  for (const Ref<Camera>& camera : cameras) {
    // The result is therefore empty when cameras exist but none is live.
    if (!camera->IsLive()) continue;
    const Rect area = camera->Area();
    views.push_back({WorldToScreenOf(area, camera->shakeOffset, camera->shakeRoll), WorldToScreenOf(area),
                     camera->cullingMask, camera->background});
  }
  return views;
}

void Camera::SetSize(float size) {
  size_ = size;
  Canvas::FitAll();
}

Rect Camera::Area() const { return AreaAround(GetObject().WorldPosition(), size_); }
Vec2 Camera::ScreenToWorld(Vec2 screen) const { return ViewportToWorld(screen / Screen::Size()); }
Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToViewport(world) * Screen::Size(); }
Vec2 Camera::ViewportToWorld(Vec2 viewport) const { return Area().min + viewport * Area().Size(); }
Vec2 Camera::WorldToViewport(Vec2 world) const { return (world - Area().min) / Area().Size(); }

}  // namespace tavomi
