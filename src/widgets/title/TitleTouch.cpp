/*
 * Turns a tap on the title or the back key into one question to the active page, and acts on its
 * answer. TitleState is the shared side: pages put their callback and their holds there, and
 * TitleTouch reads them on each frame and press. If the page leaves, a routine announces it, waits
 * for its exit and loads the main menu; if it stays, the title can be pressed again after the time
 * it gave.
 */
#include "widgets/title/TitleTouch.h"

#include "core/audio/AudioManager.h"
#include "engine/base/Global.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "widgets/AndroidBackBtn.h"
#include "widgets/Widgets.h"
#include "widgets/title/persistentTitle.h"

namespace tavomi {
namespace {

constexpr Clip kTitleTouchAudio{"menu/title-touch"};

}  // namespace

TitleState& TitleState::Get() { return Global<TitleState>(); }

void TitleState::Hold(const Tracked& owner) {
  // Dropping an earlier hold first keeps one entry per owner, so a single Release undoes repeated
  // Holds. It also sweeps out owners that are gone.
  Release(owner);
  holds_.push_back(owner.Life());
}

void TitleState::Release(const Tracked& owner) {
  std::erase_if(holds_, [&](Lifetime hold) { return !hold.Alive() || hold == owner.Life(); });
}

bool TitleState::disableTouches() const { return std::ranges::any_of(holds_, &Lifetime::Alive); }

TitleTouch::TitleTouch() {
  // Fingers are read in OnFrame, so that a tap also gets through a popup's dimmer. This only makes the
  // title a control like any other to those who ask what can be pressed.
  BlockTouches(GetObject());
  TouchableOf(GetObject()).Click.Connect(*this, [](const Pointer&) {});
}

void TitleTouch::OutFromAndroidBackBtn() {
  const persistentTitle* title = persistentTitle::Instance();
  TitleTouch* touch = title ? title->GetObject().Child("Title")->Get<TitleTouch>() : nullptr;
  // Nothing will come of this press, so the key is freed here instead of by a page's answer.
  if (!touch || TitleState::Get().disableTouches()) return AndroidBackBtn::Unblock();
  touch->HandleSceneAnimOut(/*androidBack=*/true);
}

bool TitleTouch::IsOnTitle(Vec2 screenPoint) const {
  const Touchable* control = Pointers::PressTargetAt(screenPoint);
  // Another control under the finger takes the tap, except a popup's dimmer, which lets it through
  // to the title.
  if (control && &control->GetObject() != &GetObject() && !control->GetObject().Get<Dimmer>()) return false;
  const Rect area = GetObject().WorldTransform().Bounds(GetObject().LocalRect());
  return area.Contains(Camera::Main().ScreenToWorld(screenPoint));
}

void TitleTouch::OnFrame() {
  const TitleState& state = TitleState::Get();
  const bool usable = !paused_ && !state.disableTouches() && !state.isCovered();
  for (const Touch& touch : Input::Get().Touches()) {
    if (touch.phase == TouchPhase::Began && !finger_ && usable && IsOnTitle(touch.position)) {
      finger_ = touch.id;
      AudioManager::PlaySingle(kTitleTouchAudio);
      Swell(1.05f);
    } else if (touch.IsOver() && finger_ == touch.id) {
      // The release is handled even if the title has become unusable meanwhile, or the tiles would
      // stay swollen. Going back needs more: the touch ended normally, still on the title.
      finger_.reset();
      Swell(1);
      if (touch.phase == TouchPhase::Ended && usable && IsOnTitle(touch.position)) HandleSceneAnimOut(false);
    }
  }
}

void TitleTouch::Swell(float scale) const {
  // The tiles are scaled and not the row, whose own scale persistentTitle::Place sets and tweens.
  for (Object* tile : GetObject().Children()) tween::Field(*this, tile->scale, Vec2(scale), 0.1f);
}

void TitleTouch::HandleSceneAnimOut(bool androidBack) {
  if (!pressable_) return;
  // Shut until the answer has run its course, so a second tap or key press cannot ask the page
  // twice.
  pressable_ = false;
  const PageExit exit = TitleState::Get().onReturn(androidBack);
  if (exit.leaves) {
    Run(ReturnToMenu(exit.seconds));
  } else {
    After(exit.seconds, [this] { PressableAgain(); });
  }
}

Routine TitleTouch::ReturnToMenu(float delay) {
  TitleState::Get().Leaving.Emit();
  co_await Seconds(delay);
  // Set before the load, so that the menu finds it when it starts. The title's canvas is kept
  // across scenes, which lets this routine go on after the load and reopen the title half a second
  // later.
  TitleState::Get().FromMenu = true;
  Scenes::Get().Load("titlescreen");
  co_await Seconds(0.5f);
  pressable_ = true;
}

void TitleTouch::PressableAgain() {
  pressable_ = true;
  AndroidBackBtn::Unblock();
}

}  // namespace tavomi
