/*
 * Spreads from the ghost's tile every three seconds, each time to one plain neighbour of the
 * latest victim. After five victims the next period ends the spreading and frees the ghost's place
 * among the traps. A period that finds no plain neighbour changes nothing and the search is
 * repeated at the next.
 */
#include "match/traps/GhostTrap.h"

#include "board/gameConstructor.h"
#include "engine/base/Random.h"
#include "match/traps/Neighbours.h"
#include "match/traps/TrapSound.h"

namespace tavomi {
namespace {

constexpr Clip kGhostSpread{"traps/ghost-spread"};
constexpr float kPeriod = 3;
constexpr int kMostVictims = 5;
constexpr std::array kSides{physics::kUp, physics::kRight, physics::kDown, physics::kLeft};

}  // namespace

void GhostTrap::Arm() {
  ghostedTilesCount_ = 0;
  ended_ = false;
  lastGhostedLetter_ = tile_;
  Every("GhostBehavior", kPeriod, kPeriod, [this] { GhostBehavior(); });
}

void GhostTrap::GhostBehavior() {
  const MatchState& state = tile_.game.state;
  if (state.GameEnded || tile_.Destroying) return CancelCalls();
  if (state.LessonHoldsTraps()) return;
  if (ghostedTilesCount_ >= kMostVictims) return End();

  // The latest victim may have left the board; the chain then starts again from the ghost itself.
  if (!lastGhostedLetter_) lastGhostedLetter_ = tile_;
  if (touchController* victim = FindVictim()) Infect(*victim);
}

touchController* GhostTrap::FindVictim() const {
  // Starts at a random side and goes round all four: from 2 the order is down, left, up, right.
  const auto first = static_cast<std::size_t>(Rng().Int(0, kSides.size()));
  for (std::size_t turn = 0; turn < kSides.size(); ++turn) {
    touchController* tile = NeighbourOf(*lastGhostedLetter_, kSides[(first + turn) % kSides.size()]);
    if (tile && tile->props.Normal) return tile;
  }
  return nullptr;
}

void GhostTrap::Infect(touchController& victim) {
  // No longer plain, the tile cannot be chosen again, and a bomb's blast passes over it.
  victim.props.Normal = false;
  victim.props.Ghost = true;
  lastGhostedLetter_ = victim;
  ++ghostedTilesCount_;
  victim.motion.EyeAnim(/*isTrap=*/false);
  tile_.motion.EyeAnim(/*isTrap=*/true);
  sound_.Play(kGhostSpread);
}

void GhostTrap::End() {
  CancelCalls();
  tile_.game.traps[TrapKind::Ghost].Release();
  ended_ = true;
}

}  // namespace tavomi
