#pragma once

#include <string_view>

#include "core/profile/TavomiData.h"
#include "engine/base/Signal.h"

namespace tavomi {

class DataControl;

/// A coin for every ten points, and one more for a rest above five.
constexpr int PointsToTavocoins(int points) {
  return points < 0 ? 0 : points / 10 + (points % 10 > 5 ? 1 : 0);
}

/// What the credit card badge adds to the coins of a match: half of them, rounded half to even.
int CreditCardBonus(int coins);

struct SoloResult {
  int tiles = 0;
  int traps = 0;
  int words = 0;
  int score = 0;
  ScoredWord bestWord;
  bool isHighscore = false;
  bool creditCard = false;
  bool paidToContinue = false;
};

struct VersusResult {
  bool won = false;
  int score = 0;
  int bet = 0;
  int tiles = 0;
  int words = 0;
  int trapsSent = 0;
  int trapsDestroyed = 0;
  ScoredWord bestWord;
  bool isHighscore = false;
  bool creditCard = false;
  bool friendMatch = false;
  bool opponentLeft = false;
};

enum class ScoreMode { Solo = 1, Versus = 2, Either };

/// Turns finished matches into coins, records and totals, and answers questions about the records of
/// the current language. The last match's figures are in DataControl::CurLangScores().
class MatchResults {
 public:
  explicit MatchResults(DataControl& data) : data_(data) {}

  /// A finished classic solo match. Saves.
  void SaveLastSp(const SoloResult& result);
  /// A finished versus match, with its bet and, when lost, its life. Leaves saving to SaveOpScore.
  void SaveLastMp(const VersusResult& result);
  /// The other side's score, once it is known; a winner takes it as coins. Saves.
  void SaveOpScore(int opponentScore, bool won, bool isHighscore);

  /// Takes a lost bet from the balance, as far as that goes.
  void LoseBet(int bet);
  /// Counts a lost versus match and announces it.
  void CountLoss();

  // Each keeps the better of the record and what it is given.
  void UpdateTotalSoloBestWord(int points, std::string_view word);
  void UpdateTotalVersusBestWord(int points, std::string_view word);
  void MaxScoreNoBadge(int score);
  void MaxPillCured(int cured);

  int GetBestScore(ScoreMode mode = ScoreMode::Either) const;
  /// The best score for the kind of match that is being played.
  int GetLangBestScore() const;
  /// The letters in the longer of the best solo and the best versus word.
  int GetBestWordLength() const;

  /// The badge whose achievement is to be reported.
  Signal<BadgeId> AchievementEarned;
  /// With true and the matches won, or false and the matches lost.
  Signal<bool, int> VersusCountChanged;
  /// With the new score for the versus leaderboard.
  Signal<int> VersusExpChanged;
  /// A match against a friend was played to its end.
  Signal<> FriendMatchPlayed;

 private:
  void RewardFirstMatch();
  void SettleVersus(const VersusResult& result, int coins);
  void AddToOverallTotals(int tiles, int words, int traps, int score);

  DataControl& data_;
};

}  // namespace tavomi
