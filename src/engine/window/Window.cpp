#include "engine/window/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/draw/Screen.h"
#include "engine/input/Clipboard.h"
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

/// To the hundredth of a second that the system keeps of the start of a process.
double MillisecondsSinceTheStart() {
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), {});
  // The program's name, the second field, may hold spaces; the start is the 22nd.
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string skipped;
  for (int field = 3; field < 22; ++field) fields >> skipped;
  double ticks = 0;
  fields >> ticks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return (static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
          ticks / static_cast<double>(sysconf(_SC_CLK_TCK))) *
         1000;
}

}  // namespace

Window::Window(Engine& engine, const std::string& title, std::optional<WindowSize> size)
    : engine_(engine), shape_(size ? *size : SizeForDisplay()), surface_(title, shape_), events_(engine) {
  SDL_SetWindowMinimumSize(surface_.Handle(), kSmallest.width, kSmallest.height);
  SetIcon();
  // Only a window on a display: whatever draws into memory captures every frame it draws.
  surface_.RasteriseInBackground();
  SDL_DisableScreenSaver();
  SDL_ShowWindow(surface_.Handle());
  FitPicture();
  Global<Vibration>().Requested.Connect(*this, [this](float seconds) { rumble_.Play(seconds); });
  Clipboard& clipboard = Global<Clipboard>();
  clipboard.read = {*this, [] {
                      const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
                      return std::string(text ? text.get() : "");
                    }};
  clipboard.write = {*this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
#if SDL_VERSION_ATLEAST(2, 26, 0)
  clipboard.readSelection = {*this, [] {
                               const std::unique_ptr<char, decltype(&SDL_free)> text(
                                   SDL_GetPrimarySelectionText(), SDL_free);
                               return std::string(text ? text.get() : "");
                             }};
  clipboard.writeSelection = {*this,
                              [](const std::string& text) { SDL_SetPrimarySelectionText(text.c_str()); }};
#endif
}

void Window::Run() {
  FramePacer pacer;
  bool shown = false;
  while (!engine_.QuitRequested()) {
    const float seconds = pacer.AwaitFrame();
    PollEvents();
    FitPicture();
    engine_.Frame(seconds);
    if (engine_.IsMinimised()) continue;
    if (events_.TakeExposed()) surface_.Expose();
    // For scripts/measure, with TAVOMI_LOG=debug.
    if (surface_.Present(picture_.min) && !std::exchange(shown, true)) {
      log::Debug("The first frame was shown {:.0f} ms after the program started",
                 MillisecondsSinceTheStart());
    }
  }
}

// The desktop entry's icon, in 64 pixels beside the assets; a window without one is no fault.
void Window::SetIcon() {
  const auto path = engine_.AssetsDir() / "icon.png";
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(IMG_Load(path.c_str()),
                                                                      SDL_FreeSurface);
  if (!icon) return log::Warning("The window has no icon: {}", IMG_GetError());
  SDL_SetWindowIcon(surface_.Handle(), icon.get());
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
