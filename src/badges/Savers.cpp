/*
 * Runs the rescue: remembers the tiles that stayed on top, starts the saver, and judges those
 * tiles at the end.
 */
#include "badges/Savers.h"

#include "badges/MatchBadges.h"
#include "board/gameConstructor.h"

namespace tavomi {
namespace {

constexpr float kLifeSaverSeconds = 15;

}  // namespace

void Savers::SaverBehavior(touchController& tile) {
  badges_.game.badgeState.SaverPause = true;
  saverObs_.emplace_back(tile);
  // The Life Saver goes first if both are equipped. For later tiles `SaverUsed` does nothing, as
  // the slot is spent.
  for (const BadgeId saver : {BadgeId::LifeSaver, BadgeId::BigBoom}) {
    if (BadgeSlot* slot = badges_.bar.Find(saver)) return slot->control.SaverUsed();
  }
}

void Savers::LifeSaverStart() {
  badges_.banners.lifeFlag.Put();
  After("SaverEnd", kLifeSaverSeconds, [this] {
    Release();
    CheckTop();
  });
}

void Savers::Release() const {
  BadgeState& state = badges_.game.badgeState;
  state.SaverOnGame = state.SaverPause = false;
}

void Savers::CheckTop() {
  // The list is emptied before the loop, and the first tile still on top settles it.
  for (const TileRef& tile : std::exchange(saverObs_, {})) {
    const bool stillOnTop = tile && tile->InPlay() && tile->Position().y >= geometry::kLoseHeight;
    if (stillOnTop) return badges_.game.ending.TileStayedOnTop(*tile);
  }
}

}  // namespace tavomi
