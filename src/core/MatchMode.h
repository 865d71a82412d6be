#pragma once

#include <glm/vec2.hpp>

#include "core/ChallengeType.h"
#include "engine/base/Global.h"

namespace tavomi {

enum class GameModeKind : int {
  Unset = 0,    ///< Until the first match.
  Classic = 1,  ///< Solo with tiers and traps, and every versus match.
  Zen = 2,      ///< Zen and all challenges.
};

/// The kind of match that is running or about to run. Whoever loads the match scene sets it first,
/// and it stays until the next match.
struct MatchMode {
  static MatchMode& Current() { return Global<MatchMode>(); }

  /// For a match without an opponent. A challenge is of the kind `Zen`.
  void ChooseSolo(GameModeKind kind, ChallengeType challenge = ChallengeType::None) {
    GameMode = kind;
    IsMultiplayer = false;
    onChallenge = challenge != ChallengeType::None;
    curChallengeType = challenge;
    if (!onChallenge) boardSize.x = 8;
  }

  bool IsClassicSolo() const { return !IsMultiplayer && GameMode == GameModeKind::Classic; }

  GameModeKind GameMode = GameModeKind::Unset;
  bool IsMultiplayer = false;
  bool onChallenge = false;
  ChallengeType curChallengeType = ChallengeType::None;
  /// A word that breaks the challenge's condition counts as a wrong word.
  bool deadlyMode = false;
  /// Columns and rows.
  glm::ivec2 boardSize{0, 0};
  /// The match began on the highest tier that the player has reached.
  bool startedOnLastTier = false;
  /// The last-chance offer is open, or a continue is being carried out.
  bool OnContinuePanel = false;
};

}  // namespace tavomi
