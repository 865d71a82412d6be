#include "engine/window/ErrorBox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/draw/Bitmap.h"
#include "engine/draw/Typeface.h"

namespace tavomi {
namespace {

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Video that is meant to show nothing. SDL would still try the desktop's box, and wait for a player.
bool Unseen(std::string_view drivers) {
  return drivers.find("dummy") != std::string_view::npos ||
         drivers.find("offscreen") != std::string_view::npos;
}

bool CanBeSeen() {
  if (const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER); drivers && Unseen(drivers)) return false;
  if (const char* current = SDL_GetCurrentVideoDriver(); current && Unseen(current)) return false;
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

/// SDL's box keeps each line whole, however wide: this breaks them between words, as a page would.
std::string Wrapped(std::string_view text) {
  constexpr int kWidth = 72;
  std::string lines;
  int width = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of(" \n"), text.size());
    const std::string_view word = text.substr(0, end);
    const int letters =
        static_cast<int>(std::ranges::count_if(word, [](char byte) { return (byte & 0xC0) != 0x80; }));
    if (width > 0 && width + 1 + letters > kWidth) {
      lines += '\n';
      width = 0;
    } else if (width > 0) {
      lines += ' ';
      ++width;
    }
    lines += word;
    width += letters;
    if (end < text.size() && text[end] == '\n') {
      lines += '\n';
      width = 0;
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The game's dark colours.
constexpr Color kPanel = Color::Hex(0x272b35);
constexpr Color kText = Color::Hex(0xf4f1ea);
constexpr Color kGreen = Color::Hex(0x58d68d);
constexpr Color kOnAccent = Color::Hex(0x22262e);

/// The assets' type, or else the copy that it was taken from, for when the assets are what is missing.
std::unique_ptr<Typeface> OpenFace(const std::filesystem::path& assetsDir, Font::Weight weight) {
  const std::filesystem::path file = Typeface::Files()[static_cast<std::size_t>(weight)];
  const std::filesystem::path system = "/usr/share/fonts/truetype/manrope";
  for (const std::filesystem::path& path : {assetsDir / file, system / file.filename()}) {
    try {
      return std::make_unique<Typeface>(path);
    } catch (const std::exception&) {
    }
  }
  return nullptr;
}

/// A type at a size in pixels.
struct Type {
  const Typeface& face;
  float size;

  float Width(std::u32string_view text) const {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      width += face.Advance(text[i], i + 1 < text.size() ? text[i + 1] : 0);
    return width * size;
  }
};

/// Breaks each paragraph between words into lines no wider than `width`, and a word wider than that, such as
/// a long path, between its letters.
std::vector<std::u32string> Lines(const Type& type, std::u32string_view paragraph, float width) {
  std::vector<std::u32string> lines(1);
  while (!paragraph.empty()) {
    const std::size_t end = std::min(paragraph.find(U' '), paragraph.size());
    std::u32string_view word = paragraph.substr(0, end);
    paragraph.remove_prefix(std::min(end + 1, paragraph.size()));
    const std::u32string joined =
        lines.back().empty() ? std::u32string(word) : lines.back() + U' ' + std::u32string(word);
    if (type.Width(joined) <= width) {
      lines.back() = joined;
      continue;
    }
    if (!lines.back().empty()) lines.emplace_back();
    while (type.Width(word) > width && word.size() > 1) {
      std::size_t fits = 1;
      while (fits < word.size() && type.Width(word.substr(0, fits + 1)) <= width) ++fits;
      // Rather after a slash or a hyphen.
      if (const std::size_t mark = word.substr(0, fits).find_last_of(U"/-");
          mark != std::u32string_view::npos && mark > 0)
        fits = mark + 1;
      lines.back() = word.substr(0, fits);
      lines.emplace_back();
      word.remove_prefix(fits);
    }
    lines.back() = word;
  }
  return lines;
}

void Blend(Pixel& pixel, Color color, float coverage) {
  const Pixel ink = Pixel::Of(color);
  const auto mix = [coverage](std::uint8_t from, std::uint8_t to) {
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * std::clamp(coverage, 0.f, 1.f)));
  };
  pixel = {mix(pixel.r, ink.r), mix(pixel.g, ink.g), mix(pixel.b, ink.b), 255};
}

void DrawText(Bitmap& page, const Type& type, std::u32string_view text, float x, float baseline,
              Color color) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t next = i + 1 < text.size() ? text[i + 1] : 0;
    const float whole = std::floor(x);
    const Atlas::Raster glyph = type.face.Rasterise(text[i], type.size, x - whole, false);
    const int left = static_cast<int>(whole + glyph.offset.x);
    const int top = static_cast<int>(std::lround(baseline - glyph.offset.y));
    for (int row = 0; row < glyph.bitmap.height; ++row) {
      for (int column = 0; column < glyph.bitmap.width; ++column) {
        const int px = left + column, py = top + row;
        if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
        Blend(page.At(px, py), color, glyph.bitmap.At(column, row).a / 255.f);
      }
    }
    x += type.face.Advance(text[i], next) * type.size;
  }
}

struct Box {
  int x, y, width, height;

  bool Holds(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

void FillRounded(Bitmap& page, const Box& box, float radius, Color color) {
  for (int py = box.y; py < box.y + box.height; ++py) {
    for (int px = box.x; px < box.x + box.width; ++px) {
      // How far the pixel's centre lies outside the rounded outline, in pixels.
      const float dx =
          std::max({box.x + radius - (px + 0.5f), px + 0.5f - (box.x + box.width - radius), 0.f});
      const float dy =
          std::max({box.y + radius - (py + 0.5f), py + 0.5f - (box.y + box.height - radius), 0.f});
      Blend(page.At(px, py), color, radius + 0.5f - std::hypot(dx, dy));
    }
  }
}

/// The refusal drawn by the game itself, in its own type and colours, so that it needs nothing of the desktop
/// but a place for a window. Closed by its button, Enter, Escape or the window's own close.
class OwnBox {
 public:
  OwnBox(const std::string& title, const std::string& text, const std::filesystem::path& assetsDir)
      : title_(title),
        text_(utf8::Decode(text)),
        body_(OpenFace(assetsDir, Font::Weight::Medium)),
        heading_(OpenFace(assetsDir, Font::Weight::Bold)) {}

  /// False when it could not be shown, and nothing was.
  bool Show() {
    if (!body_ || !heading_ || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const bool shown = !Unseen(SDL_GetCurrentVideoDriver()) && Open() && WaitForClose();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
  }

 private:
  bool Open() {
    SDL_Rect display{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(0, &display);
    const float scale = std::clamp(display.h / 900.f, 1.f, 3.f);
    Draw(scale);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, page_.width,
                               page_.height, SDL_WINDOW_SHOWN);
    if (!window_) return false;
    SDL_RaiseWindow(window_);
    return Present();
  }

  void Draw(float scale) {
    const Type heading{*heading_, 19 * scale}, body{*body_, 16 * scale};
    const float margin = 28 * scale, width = 440 * scale, lineHeight = 1.45f;
    struct Placed {
      std::u32string text;
      const Type* type;
      float baseline;
    };
    std::vector<Placed> placed;
    float y = margin;
    std::u32string_view rest = text_;
    for (bool first = true; !rest.empty() || first; first = false) {
      const std::size_t end = std::min(rest.find(U'\n'), rest.size());
      const Type& type = first ? heading : body;
      if (end == 0) {
        y += body.size * 0.6f;
      } else {
        for (std::u32string& line : Lines(type, rest.substr(0, end), width)) {
          placed.push_back({std::move(line), &type, y + type.size * 1.05f});
          y += type.size * lineHeight;
        }
      }
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    const Type label{*heading_, 17 * scale};
    const int buttonWidth = static_cast<int>(std::max(110 * scale, label.Width(U"OK") + 48 * scale));
    const int buttonHeight = static_cast<int>(44 * scale);
    const int pageWidth = static_cast<int>(width + 2 * margin);
    button_ = {pageWidth - static_cast<int>(margin) - buttonWidth, static_cast<int>(y + 18 * scale),
               buttonWidth, buttonHeight};
    page_ = Bitmap(pageWidth, button_.y + button_.height + static_cast<int>(margin));
    for (Pixel& pixel : page_.pixels) pixel = Pixel::Of(kPanel);
    for (const Placed& line : placed) DrawText(page_, *line.type, line.text, margin, line.baseline, kText);
    FillRounded(page_, button_, 12 * scale, kGreen);
    DrawText(page_, label, U"OK", button_.x + (button_.width - label.Width(U"OK")) / 2,
             button_.y + button_.height / 2.f + label.size * 0.36f, kOnAccent);
  }

  bool Present() {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(page_.pixels.data(), page_.width, page_.height,
                                                             32, page_.Pitch(), SDL_PIXELFORMAT_RGBA32);
    const bool drawn = target && source && SDL_BlitSurface(source, nullptr, target, nullptr) == 0 &&
                       SDL_UpdateWindowSurface(window_) == 0;
    SDL_FreeSurface(source);
    return drawn;
  }

  bool WaitForClose() {
    bool pressedOnButton = false;
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT:
          switch (event.window.event) {
            case SDL_WINDOWEVENT_CLOSE: return true;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: Present(); break;
          }
          break;
        case SDL_KEYDOWN:
          if (ClosesTheBox(event.key.keysym.sym)) return true;
          break;
        case SDL_MOUSEBUTTONDOWN:
          pressedOnButton =
              event.button.button == SDL_BUTTON_LEFT && button_.Holds(event.button.x, event.button.y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (pressedOnButton && button_.Holds(event.button.x, event.button.y)) return true;
          pressedOnButton = false;
          break;
      }
    }
    return true;
  }

  static bool ClosesTheBox(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
  }

  std::string title_;
  std::u32string text_;
  std::unique_ptr<Typeface> body_, heading_;
  SDL_Window* window_ = nullptr;
  Bitmap page_;
  Box button_{};
};

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text, const std::filesystem::path& assetsDir) {
  if (!CanBeSeen()) return;
  if (OwnBox(title, text, assetsDir).Show()) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) != 0)
    log::Warning("Could not show the error box: {}", SDL_GetError());
}

}  // namespace tavomi
