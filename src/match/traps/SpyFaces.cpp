/*
 * Builds two hidden spy pictures on the stage and shows each with a tween that hides it again at
 * its end. The tweens double as guards: while one runs, another call does not restart that
 * picture.
 */
#include "match/traps/SpyFaces.h"

#include "board/hud/MatchHud.h"
#include "board/rules/Geometry.h"
#include "core/audio/AudioManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Color kSlate = Color::Hex(0x9fabc7);
constexpr float kArrivalStartY = 1200;

Object& AddFace(Object& stage, std::string name, Vec2 position, float diameter) {
  Object& face = stage.AddChild(std::move(name), position, Vec2(diameter));
  face.order = order::kDraggedTile;
  face.Add<Circle>(kSlate);
  AddPicture(face, {}, Vec2(diameter * 0.86f), "traps/spy");
  face.SetActive(false);
  return face;
}

}  // namespace

SpyFaces::SpyFaces(MatchHud& hud)
    : spyUiFace_(AddFace(hud.stage, "SpyUiFace", {}, 620)),
      spyTypeFace_(
          AddFace(hud.stage, "SpyTypeFace", {0, geometry::kRowHeight * MatchHud::kStageUnits}, 200)) {}

void SpyFaces::ShowArrival() {
  // The yawn comes before the guard here, so a second arrival is heard even while the first is
  // still swooping; `ShowSpy` stays silent in that case.
  AudioManager::SpyYawn();
  if (arrival_.IsRunning()) return;
  spyUiFace_.position.y = kArrivalStartY;
  spyUiFace_.alpha = 1;
  spyUiFace_.SetActive(true);
  tween::MoveY(spyUiFace_, 0, 0.5f).With(Ease::OutCirc).RealTime();
  // Starts at 0.1 s and lasts 0.4 s, so it ends together with the 0.5 s drop.
  arrival_ =
      tween::Fade(spyUiFace_, 0, 0.4f).Delay(0.1f).RealTime().Then([this] { spyUiFace_.SetActive(false); });
}

void SpyFaces::ShowSpy() {
  if (peep_.IsRunning()) return;
  spyTypeFace_.alpha = 0;
  spyTypeFace_.SetActive(true);
  peep_ = tween::Fade(spyTypeFace_, 0.8f, 0.3f).PingPong(2).Then([this] { spyTypeFace_.SetActive(false); });
  AudioManager::SpyYawn();
}

}  // namespace tavomi
