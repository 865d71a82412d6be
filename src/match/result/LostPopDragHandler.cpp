/*
 * Holds two pages in a clipped window and lets a finger drag the one that shows. Releasing it
 * either turns the page or slides it back, and both ways end in Settle, which locks dragging for a
 * moment and then hides the other page. isDefault_ decides which page Showing and Hidden return,
 * so code on either side of its flip means different pages by the same call. OnFrame keeps the
 * gift hint in step with the offer it points to.
 */
#include "match/result/LostPopDragHandler.h"

#include "core/audio/AudioManager.h"
#include "engine/draw/Clipper.h"
#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kSwipeAfx{"result/swipe"};
constexpr float kThreshold = 50;
constexpr float kAnimTime = 0.15f;
// Longer than kAnimTime, so that the leaving page is out of the window before it is deactivated.
constexpr float kLockSeconds = 0.25f;
/// Each time the hint appears it beats four times, and then rests, so that a result read at leisure stays
/// still.
constexpr int kHintLegs = 8;

Graphic& AddDot(Object& dots, float x) {
  return AddBox(dots, {x, 0}, Vec2(20), palette::kRaised, kFullyRound);
}

}  // namespace

LostPopDragHandler::LostPopDragHandler(Vec2 pagePosition)
    : window_(GetObject().AddChild("Pages", pagePosition, kPageSize).Add<Clipper>().GetObject()),
      Default(window_.AddChild("Default", {}, kPageSize)),
      Extras(window_.AddChild("Extras", {}, kPageSize)),
      dots_(GetObject().AddChild("Dots", pagePosition - Vec2(0, kPageSize.y / 2 + 20))),
      bullet1_(AddDot(dots_, -22)),
      bullet2_(AddDot(dots_, 22)),
      hint_(AddIcon(dots_, {72, 0}, 46, {}, palette::kGoldText)) {
  Extras.SetActive(false);
  hint_.GetObject().SetActive(false);
  LightDots();

  Touchable& panel = TouchableOf(GetObject());
  panel.dragEndsPress = true;
  panel.DragMove.Connect(*this, [this](const Pointer& finger) {
    if (canMove_) Showing().position.x += finger.canvasDelta.x;
  });
  panel.DragEnd.Connect(*this, [this](const Pointer&) { EndDrag(); });
}

void LostPopDragHandler::KeepToOnePage() {
  canMove_ = false;
  dots_.SetActive(false);
}

void LostPopDragHandler::HintAt(Object& offer, Sprite hint) {
  offer_ = offer;
  hint_.SetSprite(hint);
}

void LostPopDragHandler::OnFrame() {
  const bool shown = offer_ && offer_->IsActive();
  // True just on the frame in which the offer appears, because the hint is activated below. The
  // scale is reset since a cancelled beat can leave it above 1.
  if (shown && !hint_.GetObject().IsActive()) {
    beat_.Cancel();
    hint_.GetObject().scale = Vec2(1);
    beat_ = tween::Scale(hint_.GetObject(), 1.2f, 0.5f).With(Ease::InOutSine).PingPong(kHintLegs);
  }
  hint_.GetObject().SetActive(shown);
}

// Coming from the second page, the default page enters from the left, where the purse's reward can
// be seen on it or above it.
void LostPopDragHandler::BackFromAd() {
  if (!isDefault_) TurnPage(1);
}

void LostPopDragHandler::EndDrag() {
  if (!canMove_) return;
  AudioManager::PlaySingle(kSwipeAfx);
  const float x = Showing().position.x;
  // A page dragged to 60 leaves to the right, one at -60 to the left, and one at exactly 50 slides
  // back.
  std::abs(x) > kThreshold ? TurnPage(std::copysign(1.f, x)) : Settle();
}

void LostPopDragHandler::TurnPage(float direction) {
  // Until the flip below, Showing is the page that leaves. For direction 1 it goes to 940, and the
  // new page is placed at -940, from where Settle brings it to 0.
  tween::MoveX(Showing(), direction * kPageSize.x, kAnimTime);
  isDefault_ = !isDefault_;
  Showing().position.x = -direction * kPageSize.x;
  Showing().SetActive(true);
  LightDots();
  Settle();
}

void LostPopDragHandler::Settle() {
  canMove_ = false;
  tween::MoveX(Showing(), 0, kAnimTime);
  // BackFromAd can turn the page while an earlier lock is still running. Its timer must go, or it
  // would unlock too early and hide the leaving page in the middle of its slide.
  Cancel("UnlockDrag");
  After("UnlockDrag", kLockSeconds, [this] {
    canMove_ = true;
    Hidden().SetActive(false);
  });
}

void LostPopDragHandler::LightDots() {
  const Paint unlit = palette::kQuietText.WithAlpha(0.4f);
  Skin(bullet1_, isDefault_ ? palette::kText : unlit);
  Skin(bullet2_, isDefault_ ? unlit : palette::kText);
}

}  // namespace tavomi
