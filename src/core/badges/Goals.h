#pragma once

#include "core/BadgeId.h"

namespace tavomi {

/// What unlocks a badge, and how far the player has come.
struct BadgeGoal {
  enum class Kind {
    Total,     ///< Adds up over all matches.
    Record,    ///< The best of any one match.
    Feat,      ///< Done or not.
    Purchase,  ///< Play never reaches it.
  };

  Kind kind = Kind::Purchase;
  int progress = 0;
  int target = 1;

  bool IsReached() const { return progress >= target; }
};

/// By the player's profile, in the current language.
BadgeGoal GoalOf(BadgeId badge);

/// The one achievement that is not a badge's: a best score of 5000.
inline constexpr int kHighScoreAchievement = 100;
/// For a BadgeId's number, or for the code above.
bool ShouldAchievementBeUnlocked(int code);

}  // namespace tavomi
