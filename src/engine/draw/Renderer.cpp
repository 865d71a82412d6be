#include "engine/draw/Renderer.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/base/LeakChecks.h"
#include "engine/base/Log.h"
#include "engine/draw/Screen.h"

namespace tavomi {
namespace {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, color) == offsetof(SDL_Vertex, color) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

/// The side of the squares in which the layer above is laid, in pixels.
constexpr int kTile = 16;
/// How long what moves now and then keeps the layers from taking it in.
constexpr std::size_t kRecentFrames = 30;

SDL_Rect ToSdl(const Rect& rect) {
  return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x),
          RoundToInt(rect.Size().y)};
}

}  // namespace

struct Renderer::Offscreen {
  Offscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    KeepLoadedLibrariesForLeakChecks();
  }

  ~Offscreen() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

Renderer::Renderer(SDL_Renderer* target) : target_(target) {}

Renderer::Renderer() : offscreen_(std::make_unique<Offscreen>()), target_(offscreen_->renderer) {
  if (!target_) throw std::runtime_error(fmt::format("Can't draw without a window: {}", SDL_GetError()));
}

Renderer::~Renderer() = default;

void Renderer::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void Renderer::Draw(Vec2 topLeft, bool complete) {
  list_.Build(complete);
  DrawBuilt(topLeft, /*layered=*/false);
}

bool Renderer::DrawChanged(Vec2 topLeft) {
  list_.Build();
  if (drawn_.Repeats(list_, topLeft)) return false;
  DrawBuilt(topLeft, layered_);
  drawn_.Take(list_, topLeft);
  return true;
}

void Renderer::ForgetDrawn() {
  drawn_.Forget();
  // The textures may have lost what they held, as when the device was reset.
  below_.valid = above_.valid = false;
}

void Renderer::KeepLayers(bool keep) {
  layered_ = keep;
  laid_ = 0;
  ForgetDrawn();
}

void Renderer::DrawBuilt(Vec2 topLeft, bool layered) {
  UploadAtlas();
  frame_.Unroll(list_);
  // Made before the window's frame is begun, as each goes through a target of its own.
  if (layered) DrawLayered();

  const bool belowLaid = layered && below_.valid, aboveLaid = layered && above_.valid;
  const int below = belowLaid ? below_.content.Size() : 0;
  const int above = aboveLaid ? above_.content.Size() : 0;
  BeginFrame(topLeft, list_.Background(), belowLaid);
  if (belowLaid) Lay(below_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  if (aboveLaid) {
    // Not where what lies above hides it.
    for (const Rect& open : above_.coverage.open) DrawPart(frame_, below, frame_.Size() - above, &open);
  } else {
    DrawPart(frame_, below, frame_.Size() - above);
  }
  SDL_RenderSetClipRect(target_, nullptr);
  if (aboveLaid) Lay(above_);
  SDL_RenderSetViewport(target_, nullptr);

  if (!layered) return;
  laid_ = int{belowLaid} + int{aboveLaid};
  std::swap(frame_, last_);
  lastTaken_ = true;
  lastSize_ = Screen::Size();
  lastBackground_ = list_.Background();
  lastAtlasGeneration_ = list_.GetAtlas().Generation();
}

// Clearing is cheaper than filling, as it is for a window without a graphics card.
void Renderer::BeginFrame(Vec2 topLeft, Color background, bool covered) {
  SDL_RenderSetViewport(target_, nullptr);
  SDL_Rect whole;
  SDL_RenderGetViewport(target_, &whole);
  const SDL_Rect picture = ToSdl({topLeft, topLeft + Screen::Size()});
  const bool fills =
      picture.x == whole.x && picture.y == whole.y && picture.w == whole.w && picture.h == whole.h;
  const Pixel bars{0, 0, 0, SDL_ALPHA_OPAQUE}, colour = Pixel::Of(background);
  const Pixel clear = fills ? colour : bars;
  SDL_SetRenderDrawColor(target_, clear.r, clear.g, clear.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(target_);
  SDL_RenderSetViewport(target_, &picture);
  if (!fills && !covered) {
    SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target_, colour.r, colour.g, colour.b, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(target_, nullptr);
  }
}

void Renderer::DrawLastFlat(Vec2 topLeft) {
  BeginFrame(topLeft, lastBackground_, /*covered=*/false);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  DrawPart(last_, 0, last_.Size());
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_RenderSetViewport(target_, nullptr);
}

// The part that changed since the last frame lies between what both begin and end with. Below it, what a
// layer holds is laid again while the frame still begins with it; else what has not changed for a while is
// made into one, if drawing it costs more than laying it. Above it, the same.
void Renderer::DrawLayered() {
  const int size = frame_.Size();
  if (!lastTaken_ || lastSize_ != Screen::Size() || lastBackground_ != list_.Background() ||
      lastAtlasGeneration_ != list_.GetAtlas().Generation()) {
    // Nothing to tell what moves by: all is drawn as it is, and compared with the next.
    recent_.clear();
    below_.valid = above_.valid = false;
    return;
  }
  const int start = SameAtStart(last_, frame_, size);
  const int end = SameAtEnd(last_, frame_, std::min(size, last_.Size()) - start);
  if (start == size && size == last_.Size()) return;
  if (recent_.size() < kRecentFrames) {
    recent_.emplace_back(start, end);
  } else {
    recent_[nextRecent_] = {start, end};
  }
  nextRecent_ = (nextRecent_ + 1) % kRecentFrames;
  int from = start, still = end;
  for (const auto& [began, ended] : recent_) from = std::min(from, began), still = std::min(still, ended);

  const float screen = Screen::Size().x * Screen::Size().y;
  if (!(Holds(below_) && below_.background == list_.Background() && below_.content.Size() <= size &&
        SameAtStart(below_.content, frame_, size) == below_.content.Size()) ||
      below_.content.Size() < from) {
    // Laying it costs as much as filling the screen.
    below_.valid = from > 0 && frame_.Area(0, from) >= screen && Make(below_, 0, from, /*below=*/true);
  }
  const int below = below_.valid ? below_.content.Size() : 0;
  const int first = std::max(size - still, below);
  if (!(Holds(above_) && above_.content.Size() <= size - below &&
        SameAtEnd(above_.content, frame_, size - below) == above_.content.Size()) ||
      above_.content.Size() < size - first) {
    above_.valid = composes_ && first < size && frame_.Area(first, size) >= screen / 4 &&
                   Make(above_, first, size, /*below=*/false);
  }
}

bool Renderer::Holds(const Layer& layer) const {
  return layer.valid && layer.size == Screen::Size() &&
         layer.atlasGeneration == list_.GetAtlas().Generation();
}

bool Renderer::Make(Layer& layer, int from, int to, bool below) {
  const Vec2 size = Screen::Size();
  if (!layer.texture || layer.size != size) {
    layer.size = size;
    layer.texture.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                          RoundToInt(size.x), RoundToInt(size.y)));
    if (!layer.texture) return false;
    SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeNearest);
    // What lies above was drawn over nothing, so its colours are already multiplied by their alpha.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (SDL_SetTextureBlendMode(layer.texture.get(), below ? SDL_BLENDMODE_NONE : premultiplied) != 0) {
      // As with SDL's own software renderer: that part is then drawn as it is each frame.
      log::Debug("Can't lay what does not move over what does: {}", SDL_GetError());
      composes_ = false;
      layer.texture.reset();
      return false;
    }
  }
  if (SDL_SetRenderTarget(target_, layer.texture.get()) != 0) return false;
  SDL_RenderSetViewport(target_, nullptr);
  SDL_RenderSetClipRect(target_, nullptr);
  const Pixel background = Pixel::Of(list_.Background());
  if (below) {
    SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  } else {
    SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
  }
  SDL_RenderClear(target_);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  DrawPart(frame_, from, to);
  SDL_RenderSetClipRect(target_, nullptr);
  // What lies above is often a few buttons and texts: only the squares that hold anything are laid, and
  // those that it covers wholly need no blending, nor what moves below them.
  const Rect whole{Vec2(0), size};
  layer.coverage = {{whole}, {}, {}};
  if (!below) {
    Bitmap picture(RoundToInt(size.x), RoundToInt(size.y));
    const bool read = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                           picture.Pitch()) == 0;
    layer.coverage = read ? CoverageOf(picture, kTile) : Coverage{{}, {whole}, {whole}};
  }
  SDL_SetRenderTarget(target_, nullptr);

  layer.content = frame_.Part(from, to);
  layer.background = list_.Background();
  layer.atlasGeneration = list_.GetAtlas().Generation();
  return true;
}

void Renderer::Lay(const Layer& layer) {
  const auto copy = [&](const std::vector<Rect>& rects) {
    for (const Rect& rect : rects) {
      const SDL_Rect place = ToSdl(rect);
      SDL_RenderCopy(target_, layer.texture.get(), &place, &place);
    }
  };
  SDL_BlendMode blending = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(layer.texture.get(), &blending);
  SDL_SetTextureBlendMode(layer.texture.get(), SDL_BLENDMODE_NONE);
  copy(layer.coverage.opaque);
  SDL_SetTextureBlendMode(layer.texture.get(), blending);
  copy(layer.coverage.partly);
}

Bitmap Renderer::Capture() {
  Bitmap bitmap(RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y));
  const Texture frame(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                        bitmap.width, bitmap.height));
  bool captured = frame && SDL_SetRenderTarget(target_, frame.get()) == 0;
  if (captured) {
    list_.GetAtlas().Finish();
    Draw({}, /*complete=*/true);
    captured = SDL_RenderReadPixels(target_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                                    bitmap.Pitch()) == 0;
    SDL_SetRenderTarget(target_, nullptr);
  }
  if (captured) return bitmap;
  log::Error("Can't capture the frame: {}", SDL_GetError());
  return {};
}

void Renderer::UploadAtlas() {
  Atlas& atlas = list_.GetAtlas();
  pages_.resize(atlas.PageCount());
  for (const Atlas::Upload& upload : atlas.TakeUploads()) {
    Texture& page = pages_[upload.page];
    if (!page) {
      page.reset(SDL_CreateTexture(target_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   Atlas::kPageSize, Atlas::kPageSize));
      SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
    }
    const SDL_Rect place{upload.x, upload.y, upload.bitmap.width, upload.bitmap.height};
    if (SDL_UpdateTexture(page.get(), &place, upload.bitmap.pixels.data(), upload.bitmap.Pitch()) != 0) {
      log::Error("Can't fill a texture: {}", SDL_GetError());
    }
  }
}

// SDL checks every vertex that it is given and then unrolls the indices, so each run gets them unrolled.
void Renderer::DrawPart(const Unrolled& frame, int from, int to, const Rect* within) {
  for (std::size_t run = 0; run < frame.runs.size(); ++run) {
    const int first = std::max(frame.runs[run].first, from), end = std::min(frame.EndOf(run), to);
    if (first >= end) continue;
    const Rect limit = within ? frame.runs[run].clip.Intersection(*within) : frame.runs[run].clip;
    if (limit.IsEmpty()) continue;
    const SDL_Rect clip = ToSdl(limit);
    SDL_RenderSetClipRect(target_, &clip);
    const int page = frame.runs[run].page;
    SDL_RenderGeometry(target_, page == DrawList::kNoPage ? nullptr : pages_[page].get(),
                       reinterpret_cast<const SDL_Vertex*>(&frame.vertices[first]), end - first, nullptr, 0);
  }
}

}  // namespace tavomi
