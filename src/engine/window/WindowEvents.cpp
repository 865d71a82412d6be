#include "engine/window/WindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace tavomi {
namespace {

constexpr int kMouseId = 0;

/// The key that a shortcut names: on a layout without Latin letters, the letter at the same place.
SDL_Keycode ShortcutKey(const SDL_Keysym& key) {
  const bool letter = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
  return letter && key.sym >= 0x80 ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

/// As the desktop's own text fields take them.
std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
  const bool command = (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
  // By words.
  const bool ctrl = (key.mod & KMOD_CTRL) != 0;
  switch (ShortcutKey(key)) {
    case SDLK_a:
      if (command) return EditKey::SelectAll;
      break;
    case SDLK_c:
      if (command) return EditKey::Copy;
      break;
    case SDLK_x:
      if (command) return EditKey::Cut;
      break;
    case SDLK_v:
      if (command) return EditKey::Paste;
      break;
    case SDLK_INSERT:
      if (shift) return EditKey::Paste;
      if (command) return EditKey::Copy;
      break;
    case SDLK_DELETE: return shift ? EditKey::Cut : ctrl ? EditKey::DeleteWord : EditKey::Delete;
    case SDLK_BACKSPACE: return ctrl ? EditKey::BackspaceWord : EditKey::Backspace;
    case SDLK_LEFT:
      if (ctrl) return shift ? EditKey::SelectWordLeft : EditKey::WordLeft;
      return shift ? EditKey::SelectLeft : EditKey::Left;
    case SDLK_RIGHT:
      if (ctrl) return shift ? EditKey::SelectWordRight : EditKey::WordRight;
      return shift ? EditKey::SelectRight : EditKey::Right;
    case SDLK_HOME: return shift ? EditKey::SelectHome : EditKey::Home;
    case SDLK_END: return shift ? EditKey::SelectEnd : EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_TAB: return EditKey::Tab;
  }
  return std::nullopt;
}

}  // namespace

void WindowEvents::SetLayout(Vec2 points, Vec2 pixels, const Rect& picture) {
  points_ = points;
  pixels_ = pixels;
  picture_ = picture;
}

Vec2 WindowEvents::ToScreen(Vec2 point) const {
  const Vec2 pixel = point * pixels_ / points_;
  return {pixel.x - picture_.min.x, picture_.max.y - pixel.y};
}

void WindowEvents::Handle(const SDL_Event& event) {
  Input& input = Input::Get();
  switch (event.type) {
    case SDL_QUIT: return engine_.RequestQuit();
    case SDL_WINDOWEVENT: exposed_ = true; return HandleWindow(event.window);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: exposed_ = true; return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
    case SDL_MOUSEMOTION: return input.Move(kMouseId, ToScreen({event.motion.x, event.motion.y}));
    case SDL_MOUSEWHEEL:
      return input.TurnWheel(ToScreen({event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_KEYDOWN: return HandleKey(event.key);
    case SDL_TEXTINPUT:
      if (!shortcut_) input.Type(event.text.text);
      return;
  }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return engine_.SetMinimised(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return engine_.SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      // Some desktops report a restored window by nothing else.
      engine_.SetMinimised(false);
      return engine_.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: Input::Get().CancelTouches(); return engine_.SetFocused(false);
  }
}

void WindowEvents::HandleButton(const SDL_MouseButtonEvent& event) {
  Input& input = Input::Get();
  const Vec2 position = ToScreen({event.x, event.y});
  const bool down = event.state == SDL_PRESSED;
  const bool onPicture = Rect{Vec2(0), picture_.Size()}.Contains(position);
  if (event.button == SDL_BUTTON_X1 && down) input.PressBack();
  if (event.button == SDL_BUTTON_MIDDLE && down && onPicture) input.ClickMiddle(position);
  if (event.button != SDL_BUTTON_LEFT) return;

  if (!down) {
    input.Release(kMouseId, position);
  } else if (onPicture) {
    input.Press(kMouseId, position);
  }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad's fingers are not on the picture; it reaches the game as the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  Input& input = Input::Get();
  const Vec2 position = ToScreen(Vec2(event.x, event.y) * points_);

  if (event.type == SDL_FINGERDOWN) {
    int id = kMouseId + 1;
    while (std::ranges::any_of(fingerIds_, [id](const auto& entry) { return entry.second == id; })) ++id;
    return input.Press(fingerIds_.try_emplace(event.fingerId, id).first->second, position);
  }
  const auto finger = fingerIds_.find(event.fingerId);
  if (finger == fingerIds_.end()) return;
  if (event.type == SDL_FINGERMOTION) return input.Move(finger->second, position);
  input.Release(finger->second, position);
  fingerIds_.erase(finger);
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
  Input& input = Input::Get();
  // AltGr may come as Ctrl and Alt together, and types.
  const Uint16 mod = event.keysym.mod;
  shortcut_ = (mod & (KMOD_CTRL | KMOD_GUI)) && !(mod & KMOD_ALT);
  const SDL_Keycode code = event.keysym.sym;
  if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && !event.repeat) input.PressBack();
  if (const std::optional<EditKey> key = EditKeyOf(event.keysym)) input.Type(*key);
}

}  // namespace tavomi
