/*
 * Slides an arrow in from the left, nudges it on each beat and sends it off to the right. The off
 * signal just sets a flag, which LoopAnim reads on its next beat, so the exit does not cut in
 * between beats.
 */
#include "match/opening/FasterSignHandler.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kArrow{"loadout/faster"};
constexpr float kAsideX = 1000;
constexpr float kSlideSeconds = 0.2f;
constexpr float kBeat = 1.2f;
constexpr std::string_view kLoop = "LoopAnim";

}  // namespace

FasterSignHandler::FasterSignHandler() : bigArrow_(AddPicture(GetObject(), {}, {}, kArrow).GetObject()) {
  bigArrow_.SetActive(false);
}

void FasterSignHandler::FasterSignal(bool on) {
  if (on == bigArrow_.IsActive()) return;
  leaving_ = !on;
  if (leaving_) return;
  bigArrow_.position.x = -kAsideX;
  bigArrow_.SetActive(true);
  tween::MoveX(bigArrow_, 0, kSlideSeconds).With(Ease::OutQuad);
  Every(kLoop, kBeat, kBeat, [this] { LoopAnim(); });
}

void FasterSignHandler::LoopAnim() {
  if (!leaving_) {
    tween::MoveX(bigArrow_, 40, 0.15f).With(Ease::OutQuad).PingPong(4);
    return;
  }
  // Stopped first, or a later beat would start the exit slide again.
  Cancel(kLoop);
  tween::MoveX(bigArrow_, kAsideX, kSlideSeconds).With(Ease::InQuad).Then([this] {
    bigArrow_.SetActive(false);
  });
}

}  // namespace tavomi
