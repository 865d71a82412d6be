#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/base/Global.h"
#include "engine/draw/Screen.h"
#include "engine/input/Vibration.h"
#include "engine/window/FramePacer.h"

namespace tavomi {
namespace {

constexpr WindowSize kSmallest{90, 160};

WindowSize SizeForDisplay() {
  SDL_Rect desktop;
  return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? WindowSize::Fitting({desktop.w, desktop.h})
                                                      : WindowSize();
}

}  // namespace

Window::Window(Engine& engine, const std::string& title, std::optional<WindowSize> size)
    : engine_(engine), shape_(size ? *size : SizeForDisplay()), surface_(title, shape_), events_(engine) {
  SDL_SetWindowMinimumSize(surface_.Handle(), kSmallest.width, kSmallest.height);
  SDL_DisableScreenSaver();
  SDL_ShowWindow(surface_.Handle());
  FitPicture();
  Global<Vibration>().Requested.Connect(*this, [this](float seconds) { rumble_.Play(seconds); });
}

void Window::Run() {
  FramePacer pacer;
  while (!engine_.QuitRequested()) {
    const float seconds = pacer.AwaitFrame();
    PollEvents();
    FitPicture();
    engine_.Frame(seconds);
    if (!engine_.IsMinimised()) surface_.Present(picture_.min);
  }
}

void Window::PollEvents() {
  const bool wasMinimised = engine_.IsMinimised();
  for (SDL_Event event; SDL_PollEvent(&event);) events_.Handle(event);
  if (engine_.IsMinimised() != wasMinimised) speakers_.SetPaused(!wasMinimised);
}

void Window::FitPicture() {
  picture_ = shape_.PlacedIn(surface_.Pixels());
  events_.SetLayout(surface_.Points(), surface_.Pixels(), picture_);
  if (picture_.Size() != Screen::Size()) Screen::SetSize(picture_.Size());
}

}  // namespace tavomi
