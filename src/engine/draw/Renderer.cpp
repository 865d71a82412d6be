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
  DrawBuilt(topLeft);
}

bool Renderer::DrawChanged(Vec2 topLeft) {
  list_.Build();
  if (drawn_.Repeats(list_, topLeft)) return false;
  DrawBuilt(topLeft);
  drawn_.Take(list_, topLeft);
  return true;
}

void Renderer::DrawBuilt(Vec2 topLeft) {
  UploadAtlas();

  SDL_RenderSetViewport(target_, nullptr);
  SDL_SetRenderDrawColor(target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(target_);

  const SDL_Rect viewport = ToSdl({topLeft, topLeft + Screen::Size()});
  const Pixel background = Pixel::Of(list_.Background());
  SDL_RenderSetViewport(target_, &viewport);
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(target_, background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(target_, nullptr);

  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  DrawBatches();
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_RenderSetViewport(target_, nullptr);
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

// SDL checks every vertex that it is given and then unrolls the indices, so each batch gets just its own.
void Renderer::DrawBatches() {
  const Mesh& mesh = list_.GetMesh();
  const auto batches = list_.Batches();
  std::vector<Vertex> triangles;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const DrawList::Batch& batch = batches[i];
    const int end = i + 1 < batches.size() ? batches[i + 1].firstIndex : mesh.NextIndex();
    if (end == batch.firstIndex) continue;
    triangles.clear();
    for (int at = batch.firstIndex; at < end; ++at) triangles.push_back(mesh.vertices[mesh.indices[at]]);

    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(target_, &clip);
    SDL_RenderGeometry(target_, batch.page == DrawList::kNoPage ? nullptr : pages_[batch.page].get(),
                       reinterpret_cast<const SDL_Vertex*>(triangles.data()), end - batch.firstIndex, nullptr,
                       0);
  }
}

}  // namespace tavomi
