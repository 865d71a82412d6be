/*
 * Swaps the view between the two boards while a button is held. Both boards are in the scene all
 * the time, and the camera's layer mask decides which is drawn. Peek is the single switch: it
 * changes the mask, name tag, badges and score together, so that they cannot disagree. The button
 * stays hidden until Show, and FadeOut retires it at the end.
 */
#include "versus/match/PeekOpButton.h"

#include "badges/BadgeBar.h"
#include "board/gameConstructor.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/ui/Touchable.h"
#include "online/MultiplayerController.h"
#include "versus/match/OpTilesController.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

// The normal view lists what it leaves out, the peek what it lets in. A new layer therefore
// appears in the normal view by itself, but in a peek only when added to kOpp.
constexpr LayerMask kLocal = kAllLayers & ~MaskOf(OpTilesController::kLayer);
constexpr LayerMask kOpp =
    MaskOf(OpTilesController::kLayer, Canvas::kLayer, layer::kFloor, layer::kRowLetter);

constexpr Sprite kEye{"versus/peek"};
/// Between the top panel and the highest row.
constexpr float kRowY = 668;

Object& AddNameTag(Object& stage) {
  Object& tag = AddBox(stage, {-270, kRowY}, {480, 84}, palette::kViolet, kFullyRound).GetObject();
  AddIcon(tag, {-186, 0}, 48, icons::kPerson, palette::kOnAccent);
  AddLabel(tag, {30, 0}, {360, 80}, MultiplayerController::Instance().opponent.card.name,
           type::kValue.Sized(42).In(palette::kOnAccent).Left());
  return tag;
}

}  // namespace

PeekOpButton::PeekOpButton(gameConstructor& game, const BadgeBar& badges)
    : game_(game),
      badges_(badges),
      button_(AddRoundButton(game.hud.stage, "Peek", {456, kRowY}, 120, kEye, palette::kViolet).GetObject()),
      nameTag_(AddNameTag(game.hud.stage)) {
  Touchable& touch = TouchableOf(button_);
  touch.Down.Connect(*this, [this](const Pointer&) { Peek(true); });
  touch.Up.Connect(*this, [this](const Pointer&) { Peek(false); });
  // A finger that slides off the button ends the peek just as lifting it does.
  touch.Exit.Connect(*this, [this](const Pointer&) { Peek(false); });
  // The opponent's score can change during a peek, so it is refreshed with each update.
  MultiplayerController::Instance().events.RecieveTiles.Connect(*this, [this](std::span<const TavomiTile>) {
    if (peeking_) ShowScore();
  });
  button_.SetActive(false);
  // Puts the camera, name tag and badges into the normal state from the start, whatever they were
  // before.
  Peek(false);
}

void PeekOpButton::Show() const {
  button_.SetActive(true);
  button_.scale = Vec2(0);
  tween::Scale(button_, 1, 0.3f).With(Ease::OutBack);
}

void PeekOpButton::FadeOut() {
  // Comes before touches are switched off, so the view returns to the own board even if the finger
  // is still down.
  Peek(false);
  button_.touchable = false;
  tween::Fade(button_, 0, 0.3f).Then([&button = button_] { button.SetActive(false); });
}

void PeekOpButton::Peek(bool on) {
  peeking_ = on;
  Camera::Main().cullingMask = on ? kOpp : kLocal;
  nameTag_.SetActive(on);
  badges_.ShowOpponent(on);
  ShowScore();
}

void PeekOpButton::ShowScore() const {
  game_.hud.score.UpdateScoreNoAnim(peeking_ ? MultiplayerController::Instance().opponent.curOpScore
                                             : game_.stats.score);
}

}  // namespace tavomi
