/*
 * Keeps the size in one global state, reached only through static calls.
 */
#include "engine/draw/Screen.h"

#include "engine/base/Global.h"
#include "engine/draw/Canvas.h"

namespace tavomi {
namespace {

struct ScreenState {
  Vec2 size{540, 960};
};

}  // namespace

Vec2 Screen::Size() { return Global<ScreenState>().size; }

void Screen::SetSize(Vec2 pixels) {
  // A width of 0.4 rounds to 0 and is raised to 1, so `Aspect` never divides by zero.
  Global<ScreenState>().size = {std::max(1.f, std::round(pixels.x)), std::max(1.f, std::round(pixels.y))};
  Canvas::FitAll();
}

}  // namespace tavomi
