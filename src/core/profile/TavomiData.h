#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/BadgeId.h"
#include "core/Language.h"
#include "core/StoreItemCode.h"

namespace tavomi {

inline constexpr int kMaxTavocoins = 999'999;
inline constexpr int kMaxScore = 9'999'999;
inline constexpr int kMaxTier = 12;
inline constexpr int kMaxBadgeSlots = 6;
inline constexpr int kMaxVersusLives = 3;

struct ScoredWord {
  std::string text;
  int points = 0;

  bool operator==(const ScoredWord&) const = default;
};

struct SoloRecord {
  int tiles = 0;
  int traps = 0;
  int words = 0;
  int score = 0;
  ScoredWord bestWord;

  bool operator==(const SoloRecord&) const = default;
};

struct VersusRecord {
  bool won = false;
  int opponentCoins = 0;  ///< The opponent's score, as coins.
  int trapsSent = 0;
  int bet = 0;
  int score = 0;
  ScoredWord bestWord;

  bool operator==(const VersusRecord&) const = default;
};

/// What is kept apart for each language.
struct LangScoreData {
  LangCode lang = LangCode::English;
  int tier = 0;  ///< The highest tier reached.
  float skill = 0;
  SoloRecord lastSolo, bestSolo;
  VersusRecord lastVersus, bestVersus;
  /// Of all matches.
  ScoredWord bestSoloWord, bestVersusWord;

  bool operator==(const LangScoreData&) const = default;
};

/// A player's profile: all that the save file and the cloud copy hold. A new one is a fresh profile.
/// ProfileMembers.h gives each value's name in the file.
struct TavomiData {
  using BadgeFlags = std::array<bool, kBadgeCount>;

  /// The language's record, which is added when there is none. Do not keep the reference.
  LangScoreData& ScoresOf(LangCode lang);
  /// Null when the language has never been played.
  const LangScoreData* FindScores(LangCode lang) const;
  /// Over all languages.
  int HighestTier() const;

  bool IsUnlocked(BadgeId badge) const { return IsBadge(badge) && BadgesDataB[BadgeIndex(badge)]; }
  /// Unlocks the badge and tags it as new.
  void Unlock(BadgeId badge) {
    BadgesDataB.at(BadgeIndex(badge)) = UnlockedTags.at(BadgeIndex(badge)) = true;
  }
  /// Adds to OwnedBadges what it lacks.
  void AddOwnedBadge(StoreItemCode code);
  /// Credits or charges coins, as far as the balance's limits allow.
  void AddCoins(std::int64_t amount);

  /// Brings every capped value within its limits.
  void Clamp();

  bool operator==(const TavomiData&) const = default;

  int TotalScore = 0;  ///< The coin balance; change it through DataControl::AddTavocoins.
  int MaxBadges = 1;   ///< Badge slots.
  int VersusLives = kMaxVersusLives;

  /// By BadgeIndex: unlocked, and unlocked but not yet looked at.
  BadgeFlags BadgesDataB{}, UnlockedTags{};
  /// Bought with money.
  std::vector<StoreItemCode> OwnedBadges;

  /// The file holds these among the profile's own members: "Tier", "PlayerSkill", "BestScore" and so on.
  LangScoreData English;
  /// The other languages.
  std::vector<LangScoreData> LangData;

  // Totals of solo matches.
  int TsTiles = 0, TsTraps = 0, TsWords = 0, TsPoints = 0, TsGames = 0;

  // Totals of versus matches.
  int Crowns = 0;    ///< Won.
  int TmLost = 0;    ///< Lost.
  int Chickens = 0;  ///< Left early.
  int TmScoreB = 0;  ///< Coins taken from opponents, less those forgone in losses.
  int TmBetB = 0;    ///< Bets won, less bets lost.
  int TmTraps = 0;   ///< Traps sent.
  int TmPoints = 0;
  int VersusExp = 0;  ///< Traps sent and destroyed: the score on the leaderboard.

  // Totals of all matches.
  int TotalG = 0;    ///< Matches, but for challenges.
  int AboveMin = 0;  ///< Matches that reached a decent score.
  int TotalTiles = 0, TotalWords = 0, TotalTraps = 0;

  // Towards achievements.
  int Defused = 0;    ///< Bombs.
  int Shot = 0;       ///< Tiles destroyed by bullets.
  int Chomped = 0;    ///< Tiles eaten.
  int NoBadgeP = 0;   ///< The best score without badges.
  int CoinScore = 0;  ///< The most points for one word, outside zen.
  int Healed = 0;     ///< The most pills cured in one match, outside zen.
  bool GotLucky = false, GotBrass = false, GotPinball = false;
  bool PillC = false;  ///< Only carried through the file.
};

/// Adds to a total, which stops at the limits of its type instead of wrapping round.
void AddToTotal(int& total, std::int64_t amount);

/// Whether the player has left so many versus matches early as to be marked a quitter for good.
bool IsPermanentQuitter(const TavomiData& profile);

}  // namespace tavomi
