/*
 * Follows up to two fingers and decides on release what each gesture meant. OnFrame passes new and
 * finished touches to ProcessTouchDown and ProcessTouchUp, then lets the finger in the first slot
 * drag while it is the only touch. Release tries a mark or shield, then a tap, then a drop, and
 * only a touch that none of them took can become a swipe. The dragged picture is an object of its
 * own, so the tile stays where it is.
 */
#include "board/NewMouseTouch.h"

#include "board/gameConstructor.h"
#include "engine/draw/Camera.h"
#include "engine/physics/Physics.h"

namespace tavomi {
namespace {

/// In world units: a tap moves less than this, a swipe more than that.
constexpr float kMinDrag = 0.4f;
// A move of 0.5 is too long for a tap and too short for a swipe, so it counts only if it ends as a
// drop.
constexpr float kMinSwipe = 0.7f;
// In world units per second: a swipe of 0.9 units has to take less than 10 seconds.
constexpr float kMinSwipeSpeed = 0.09f;
/// A swipe that starts this high is meant for the top panel.
constexpr float kSwipeCeiling = 4;
/// A finger that stays down on a tile this long picks it up.
constexpr float kDragDelay = 0.3f;

Vec2 WorldPoint(const Touch& touch) { return Camera::Main().ScreenToWorld(touch.position); }

/// A ghost cannot hide its letter from a dragging finger.
Face DraggedFace(const letterProperties& props) {
  return props.Ghost ? Face::Plain : TilesetManager::FaceOf(props);
}

}  // namespace

void NewMouseTouch::OnFrame() {
  if (game_.state.Paused || game_.mode.OnContinuePanel) {
    // With the slots emptied, a finger that lifts after the pause matches none and does nothing.
    fingers_ = {};
    return EndDrag();
  }

  const std::span<const Touch> touches = Input::Get().Touches();
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) ProcessTouchDown(touch);
    if (touch.IsOver()) ProcessTouchUp(touch);
  }

  // The copy outlasts a tile that goes meanwhile, or lifting the finger would count as a swipe.
  const bool drags = fingers_[0] && (draggedObj_ || (fingers_[0]->tile && !fingers_[0]->DownIsBig));
  // This comes after the touch loop, so when a finger lifts, IsSwipe still finds the dragged
  // picture and refuses the swipe.
  if (touches.size() == 1 && drags) {
    ProcessDrag(touches[0]);
  } else {
    EndDrag();
  }
}

void NewMouseTouch::ProcessTouchDown(const Touch& touch) {
  // An empty optional is a free slot. With both taken, a third finger is ignored, and so is its
  // release.
  const auto slot = std::ranges::find_if(fingers_, std::logical_not());
  if (slot == fingers_.end()) return;

  Object* hit = physics::Pick(WorldPoint(touch), TouchesMask);
  touchController* tile = touchController::Of(hit);
  *slot = {touch.id,
           WorldPoint(touch),
           Time::Now(),
           hit,
           tile ? TileRef(*tile) : TileRef(),
           tile && tile->props.IsBig};
}

void NewMouseTouch::ProcessTouchUp(const Touch& touch) {
  const auto slot = std::ranges::find_if(
      fingers_, [&](const auto& finger) { return finger && finger->fingerID == touch.id; });
  if (slot == fingers_.end()) return;
  // The slot is freed before the outcome is known, so a cancelled touch gives it back too.
  const TouchData finger = *std::exchange(*slot, std::nullopt);
  if (touch.phase == TouchPhase::Cancelled) return;

  const bool first = slot == fingers_.begin();
  const Vec2 at = WorldPoint(touch);
  if (!Release(finger, at, first) && first && IsSwipe(finger, at)) game_.wordCheck.checkForMatch();
}

bool NewMouseTouch::Release(const TouchData& finger, Vec2 at, bool mayDrop) {
  Object* hit = physics::Pick(at, TouchesMask);
  if (!hit) return false;
  if (hit->layer == layer::kBoomMark) game_.badges->BoomMarkTouched(*hit);
  // A shield swallows the touch: returning true keeps it from turning into a swipe.
  if (hit->layer == layer::kBoomMark || hit->layer == layer::kTouchShield) return true;

  const int rowIndex = game_.SelectedC.IndexOf(*hit);
  if (hit == finger.touchDownObj.Get() && Length(at - finger.DownPos) < kMinDrag) {
    if (finger.tile) finger.tile->OnTouchUp();
    if (rowIndex >= 0) TapRowLetter(rowIndex);
    return true;
  }
  if (!mayDrop || rowIndex < 0 || !touchController::Of(finger.touchDownObj.Get())) return false;
  Drop(finger.tile, rowIndex);
  return true;
}

void NewMouseTouch::TapRowLetter(int index) {
  // A letter that came from a tile is left to that tile. One without a tile is removed below, and
  // only while typing is allowed.
  if (const TileRef tile = game_.word.Entries()[index].tile) return tile->OnTouchUp();
  if (!game_.state.CanType()) return;
  game_.word.RemoveAt(index);
  game_.longWord.AnimateSelectedTiles();
}

void NewMouseTouch::Drop(const TileRef& tile, int index) {
  // The tile may have changed or gone since the finger went down, so it is checked again here.
  if (!tile || !tile->InPlay() || tile->props.IsBig || tile->props.IsBurnt()) return;
  game_.word.PutAt(index, *tile);
  game_.wordCheck.CheckWordChallengeMatch();
}

bool NewMouseTouch::IsSwipe(const TouchData& finger, Vec2 at) const {
  const float distance = Length(at - finger.DownPos);
  // Multiplying by the time, not dividing by it, copes with a touch that took no time at all.
  const bool brisk = distance > kMinSwipeSpeed * (Time::Now() - finger.timeAtTouchDown);
  return distance > kMinSwipe && brisk && !draggedObj_ && !finger.DownIsBig &&
         finger.DownPos.y < kSwipeCeiling;
}

// The first call past the delay builds the picture where the tile stands, and later frames move it
// to the finger. Without a picture, the caller has made sure that the first slot holds a tile.
void NewMouseTouch::ProcessDrag(const Touch& touch) {
  if (draggedObj_) return draggedObj_->SetWorldPosition(WorldPoint(touch));
  if (!Time::Reached(fingers_[0]->timeAtTouchDown + kDragDelay, Clock::Game)) return;

  const touchController& tile = *fingers_[0]->tile;
  draggedObj_ = Object::Create("DraggedTile");
  draggedObj_->position = tile.Position();
  draggedObj_->scale = tile.GetObject().scale;
  draggedObj_->order = order::kDraggedTile;
  draggedObj_->alpha = 0.6f;
  TileFace::Create(*draggedObj_).Show(DraggedFace(tile.props), tile.Letter());
}

void NewMouseTouch::EndDrag() {
  if (draggedObj_) draggedObj_->Destroy();
}

}  // namespace tavomi
