/*
 * Gathers a scene's graphics into one triangle mesh, split into batches wherever the atlas page or
 * the clip changes, and tells whether a finished frame would look like the one before. `Build`
 * empties the list and passes what each view sees to `Add`, which sets the clip that `Textured`
 * stamps on batches while the graphic draws. A partial fill then rewrites the indices that this
 * graphic has just added. `DrawnFrame::Take` swaps the triangles out of the list, so `Repeats` has
 * to be asked between a build and the take.
 */
#include "engine/draw/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstring>

#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/FillCutter.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Scenes.h"

namespace tavomi {
namespace {

/// Without a graphics card, sampling a texture over more pixels than this costs more than a new batch.
constexpr float kLargeShapePixels = 24 * 24;

}  // namespace

void DrawList::Build(bool complete) {
  atlas_.Trim();
  // A list's first frame counts as a scene's.
  const int sceneLoads = Scenes::Get().Loads();
  // A complete build skips the exchange, so the stored count stays as it was for the next ordinary
  // build to compare.
  atlas_.BeginFrame(complete || std::exchange(sceneLoads_, sceneLoads) != sceneLoads);
  Clear(kBlack);
  const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder();
  // Pixels count down from the top while the screen's points count up: on a screen 600 high, y =
  // 100 becomes 500.
  const Affine flip{{1, 0}, {0, -1}, {0, Screen::Size().y}};
  for (const View& view : Camera::Views()) {
    // A view with a background hides whatever earlier views drew, so their triangles are dropped,
    // not painted over.
    if (view.background) Clear(*view.background);
    for (const PlacedGraphic& placed : graphics) {
      if (view.Sees(placed.graphic->GetObject().layer)) Add(placed, flip * view.ToScreen(placed.onCanvas));
    }
  }
}

void DrawList::Clear(Color background) {
  background_ = background;
  mesh_.vertices.clear();
  mesh_.indices.clear();
  batches_.clear();
}

void DrawList::Add(const PlacedGraphic& placed, const Affine& worldToPixels) {
  Graphic& graphic = *placed.graphic;
  const Affine toPixels = worldToPixels * placed.transform;
  // Tracked before the early returns, so that a graphic that is fully faded or unfilled still has
  // a sighting for the next frame.
  const Motion motion = graphic.Track(toPixels, placed.rect);
  if (placed.alpha <= 0 || graphic.color.a <= 0 || graphic.fill.amount <= 0) return;

  clip_ = {{0, 0}, Screen::Size()};
  if (placed.clip) {
    const Rect bounds = worldToPixels.Bounds(*placed.clip);
    clip_ = clip_.Intersection({glm::round(bounds.min), glm::round(bounds.max)});
    if (placed.clip->IsEmpty() || clip_.IsEmpty()) return;
  }

  // Noted before drawing, so that the cut touches the triangles of this graphic alone.
  const int firstIndex = mesh_.NextIndex();
  graphic.Draw(
      Painter(*this, worldToPixels, placed.transform, placed.rect, std::min(placed.alpha, 1.f), motion));
  if (graphic.fill.amount < 1) CutFrom(firstIndex, FillCutter(graphic.fill, placed.rect, toPixels));
}

void DrawList::CutFrom(int firstIndex, const FillCutter& cutter) {
  // The cutter appends to the same index list that it would be reading, so it works from a copy.
  const std::vector<int> uncut(mesh_.indices.begin() + firstIndex, mesh_.indices.end());
  mesh_.indices.resize(firstIndex);
  int done = 0;
  for (Batch& batch : batches_) {
    // A batch that starts at or before `firstIndex` keeps its start. With `firstIndex` 30 and a
    // batch at 36, the first 6 uncut indices are cut, the batch moves to the new end, and the rest
    // follows.
    if (batch.firstIndex <= firstIndex) continue;
    const int end = batch.firstIndex - firstIndex;
    cutter.Cut(std::span(uncut).subspan(done, end - done), mesh_);
    batch.firstIndex = mesh_.NextIndex();
    done = end;
  }
  cutter.Cut(std::span(uncut).subspan(done), mesh_);
}

Mesh& DrawList::Textured(int page) {
  if (batches_.empty() || batches_.back().page != page || batches_.back().clip != clip_) {
    batches_.push_back({page, clip_, mesh_.NextIndex()});
  }
  return mesh_;
}

Mesh& DrawList::Flat(const Rect& bounds) {
  // A 20 by 20 shape has 400 pixels and joins the current batch's page; one of 24 by 24 reaches
  // the limit and goes without a page.
  const bool small = bounds.Size().x * bounds.Size().y < kLargeShapePixels;
  return Textured(small && !batches_.empty() ? batches_.back().page : kNoPage);
}

bool DrawList::Shows(const Rect& bounds) const {
  return bounds.max.x >= clip_.min.x && bounds.min.x <= clip_.max.x && bounds.max.y >= clip_.min.y &&
         bounds.min.y <= clip_.max.y;
}

// Vertices are compared byte for byte, which a gap between their fields would spoil.
static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Pixel));

bool DrawnFrame::Repeats(const DrawList& list, Vec2 topLeft) const {
  const Mesh& mesh = list.GetMesh();
  // The sizes must agree before the comparison below, which reads as many vertices from the old
  // mesh as the new one has.
  if (!taken_ || topLeft != topLeft_ || Screen::Size() != screen_ || list.Background() != background_ ||
      list.GetAtlas().Generation() != atlasGeneration_ || mesh.vertices.size() != mesh_.vertices.size() ||
      mesh.indices.size() != mesh_.indices.size() || list.Batches().size() != batches_.size()) {
    return false;
  }
  // What moves is mostly told by its vertices, so they come first.
  return (mesh.vertices.empty() || std::memcmp(mesh.vertices.data(), mesh_.vertices.data(),
                                               mesh.vertices.size() * sizeof(Vertex)) == 0) &&
         mesh.indices == mesh_.indices && std::ranges::equal(list.Batches(), batches_);
}

void DrawnFrame::Take(DrawList& list, Vec2 topLeft) {
  taken_ = true;
  topLeft_ = topLeft;
  screen_ = Screen::Size();
  background_ = list.Background();
  atlasGeneration_ = list.GetAtlas().Generation();
  // The next build clears what the list gets back, and keeps its room.
  std::swap(mesh_, list.mesh_);
  std::swap(batches_, list.batches_);
  // After the swap the list holds the older frame's triangles, which must not pass for the current
  // ones.
  list.Clear(background_);
}

}  // namespace tavomi
