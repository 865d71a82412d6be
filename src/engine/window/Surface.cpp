#include "engine/window/Surface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/LeakChecks.h"
#include "engine/draw/Screen.h"

namespace tavomi {
namespace {

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Window* OpenWindow(const std::string& title, WindowSize size) {
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("Cannot open a window");
  return window;
}

SDL_Renderer* OpenRenderer(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) Fail("Cannot draw into the window");
  KeepLoadedLibrariesForLeakChecks();
  return renderer;
}

/// SDL falls back on these by itself, and would run the game where nobody can see it.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Video::Video(Kind kind) {
  const bool offscreen = kind == Kind::Offscreen;
  // An interrupt becomes a request to quit, which only a window's loop would see.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  if (SDL_VideoInit(offscreen ? "offscreen" : nullptr) != 0) Fail("Cannot use the display");
  if (!offscreen && FellBackToNoDisplay()) {
    SDL_VideoQuit();
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
  }
}

Video::~Video() { SDL_VideoQuit(); }

Surface::Surface(const std::string& title, WindowSize size)
    : window_(OpenWindow(title, size), SDL_DestroyWindow),
      target_(OpenRenderer(window_.get()), SDL_DestroyRenderer),
      renderer_(target_.get()) {}

Vec2 Surface::Points() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

Vec2 Surface::Pixels() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(target_.get(), &width, &height);
  return {width, height};
}

// Without a present, vsync no longer paces the loop; its own clock does.
bool Surface::Present(Vec2 topLeft) {
  if (!renderer_.DrawChanged(topLeft)) return false;
  SDL_RenderPresent(target_.get());
  ++presents_;
  return true;
}

bool Surface::PresentBothWays(Vec2 topLeft, Bitmap& layered, Bitmap& flat) {
  if (!renderer_.DrawChanged(topLeft)) return false;
  const auto read = [&](Bitmap& into) {
    into = Bitmap(RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y));
    const SDL_Rect picture{RoundToInt(topLeft.x), RoundToInt(topLeft.y), into.width, into.height};
    if (SDL_RenderReadPixels(target_.get(), &picture, SDL_PIXELFORMAT_RGBA32, into.pixels.data(),
                             into.Pitch()) != 0) {
      into = {};
    }
  };
  read(layered);
  renderer_.DrawLastFlat(topLeft);
  read(flat);
  SDL_RenderPresent(target_.get());
  ++presents_;
  return true;
}

}  // namespace tavomi
