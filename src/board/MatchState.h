#pragma once

#include "core/profile/TavomiData.h"

namespace tavomi {

/// Where the match stands: the loadout, the countdown (`DoneB`), play (`GameHasStarted`), `GameOver`.
struct MatchState {
  bool DoneB = false;
  bool GameHasStarted = false;
  bool GameOver = false;
  /// Tiles and traps have stopped acting: the match was lost, or a versus match won.
  bool GameEnded = false;
  /// A full board no longer ends the match.
  bool IgnoreDeath = false;
  /// The match set a new best score.
  bool High = false;

  /// The board takes no touches.
  bool Paused = false;
  /// The pause menu may open.
  bool CanPause = true;
  /// A continue or a lesson is clearing and refilling the board.
  bool ResetingBoard = false;
  /// A challenge is changing its letters.
  bool RerollingBoard = false;

  bool OnSkillbarTuto = false;
  bool onTrapTuto = false;
  bool WillShowBadgeTutoPop = false;

  /// -1 in zen and challenges.
  int PlayerTier = 0;
  /// The onboarding stage when play began.
  int PlayerProgress = 0;
  /// While any spy acts, each letter added shuffles the word.
  int SpyActive = 0;
  int NumOfVocals = 0;

  bool OnMidGame() const { return GameHasStarted && !GameOver; }
  bool CanType() const { return OnMidGame() && !RerollingBoard; }
  bool OnAnyTuto() const { return OnSkillbarTuto || onTrapTuto; }
  /// A lesson is still setting up its board, and no trap acts meanwhile.
  bool LessonHoldsTraps() const { return onTrapTuto && RerollingBoard; }
};

struct MatchStats {
  int score = 0;
  int TilesKill = 0, TrapsKill = 0, WordsTyped = 0;
  /// Summons sent to the opponent.
  int TrapsSent = 0;
  /// By its points before any bonus.
  ScoredWord BestWord;
  /// Credit for tiles that went without a word, which the skill rating collects.
  float KilledByBadges = 0;
  /// Coins that come back for unused badges.
  int BadgeRefund = 0;
};

enum class PunchMode { None, Punch, Knuckles };

/// The points that one blow takes from the score.
constexpr int PunchCost(bool knuckles) { return knuckles ? 30 : 15; }

/// What the badges have switched on. They write it and the board reads it.
struct BadgeState {
  bool badgesAreSelectable = false;
  PunchMode Punch = PunchMode::None;
  bool Shielded = false;
  /// A saver waits on the board, or is acting now.
  bool SaverOnGame = false, SaverPause = false;
  bool CreditBadge = false;
  bool HasDouble = false, HasQuad = false;
};

}  // namespace tavomi
