/*
 * Books finished matches into the profile: the last and best records of the current language, the
 * coin balance and the running totals. A solo match is booked in one call, which saves at its end.
 * A versus match takes two: SaveLastMp writes the records and settles coins and bet, and
 * SaveOpScore adds the opponent's coins later and saves both steps. The three Save calls clamp the
 * score before using it, and rely on the caller to say whether it is a highscore. Signals that
 * carry a figure are emitted after that figure has changed.
 */
#include "core/profile/MatchResults.h"

#include "core/MatchMode.h"
#include "core/PrefKeys.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Math.h"
#include "engine/base/Utf8.h"
#include "platform/Prefs.h"

namespace tavomi {
namespace {

constexpr int kDecentScore = 40;

// Records, coins and totals are all worked out from this clamped score, so they agree with one
// another even when the input is negative or too large.
int RecordedScore(int score) { return std::clamp(score, 0, kMaxScore); }

void KeepBetter(ScoredWord& best, int points, std::string_view word) {
  // On a tie the older word stays. The text is copied into a string of its own, so the caller's
  // view need not outlive the call.
  if (points > best.points) best = {std::string(word), points};
}

/// The opponent's coins stay, as they arrive apart.
void Fill(VersusRecord& record, const VersusResult& result) {
  // The new record is built in full before it is assigned, so reading record.opponentCoins here
  // still gives the old value.
  record = {.won = result.won,
            .opponentCoins = record.opponentCoins,
            .trapsSent = result.trapsSent,
            .bet = result.bet,
            .score = RecordedScore(result.score),
            .bestWord = result.bestWord};
}

}  // namespace

int CreditCardBonus(int coins) { return RoundToInt(coins * 0.5); }

void MatchResults::SaveLastSp(const SoloResult& result) {
  const int score = RecordedScore(result.score);
  LangScoreData& scores = data_.CurLangScores();
  scores.lastSolo = {result.tiles, result.traps, result.words, score, result.bestWord};
  if (result.isHighscore) {
    // The whole record is copied, so the tiles, words and best word beside a highscore come from
    // the same match.
    scores.bestSolo = scores.lastSolo;
    AnalyticsManager::SetUserProperty(Taxonomy::UserProperty::Solo_Mode_Highscore, score);
  }

  // A continue costs half of the coins, or else the credit card's bonus.
  const int coins = PointsToTavocoins(score);
  // A score of 87 makes 9 coins. Paying to continue leaves 9 / 2 = 4, holding the card adds its
  // bonus to the 9, and with both the player gets the plain 9.
  data_.AddTavocoins(result.paidToContinue && !result.creditCard ? coins / 2 : coins);
  if (result.creditCard && !result.paidToContinue) data_.AddTavocoins(CreditCardBonus(coins));

  TavomiData& profile = data_.profile;
  AddToTotal(profile.TsTiles, result.tiles);
  AddToTotal(profile.TsTraps, result.traps);
  AddToTotal(profile.TsWords, result.words);
  AddToTotal(profile.TsPoints, score);
  AddToTotal(profile.TsGames, 1);
  AddToOverallTotals(result.tiles, result.words, result.traps, score);

  RewardFirstMatch();
  // This may set the skill to 0, so it has to come before the save. A match that started on the
  // last tier is exempt.
  if (!MatchMode::Current().startedOnLastTier) data_.progress.CheckForSkillReset();
  data_.SaveData();
}

void MatchResults::SaveLastMp(const VersusResult& result) {
  Fill(data_.CurLangScores().lastVersus, result);
  // Filled separately instead of copied from lastVersus, because lastVersus still holds the
  // opponent's coins of an earlier match. The best record keeps its own until SaveOpScore replaces
  // them.
  if (result.isHighscore) Fill(data_.CurLangScores().bestVersus, result);

  const int score = RecordedScore(result.score);
  const int coins = PointsToTavocoins(score);
  SettleVersus(result, coins);

  TavomiData& profile = data_.profile;
  AddToTotal(profile.TmTraps, result.trapsSent);
  AddToTotal(profile.TmPoints, score);
  AddToOverallTotals(result.tiles, result.words, result.trapsDestroyed, score);
  // One operand is widened first, so that the sum of two large counts cannot overflow an int.
  AddToTotal(profile.VersusExp, std::int64_t{result.trapsSent} + result.trapsDestroyed);
  // The limit is applied before the signal, so the leaderboard gets the same figure that is
  // stored.
  profile.VersusExp = std::min(profile.VersusExp, kMaxTavocoins);
  VersusExpChanged.Emit(profile.VersusExp);

  // Paid whether the match was won or lost, on the player's own coins.
  if (result.creditCard) data_.AddTavocoins(CreditCardBonus(coins));
  if (result.friendMatch && !result.opponentLeft) FriendMatchPlayed.Emit();
}

// Call it after SaveLastMp for the same match and with the same isHighscore, or the coins land
// beside another match's figures.
void MatchResults::SaveOpScore(int opponentScore, bool won, bool isHighscore) {
  const int coins = PointsToTavocoins(RecordedScore(opponentScore));
  LangScoreData& scores = data_.CurLangScores();
  scores.lastVersus.opponentCoins = coins;
  if (isHighscore) scores.bestVersus.opponentCoins = coins;
  if (won) {
    data_.AddTavocoins(coins);
    AddToTotal(data_.profile.TmScoreB, coins);
  }
  // Also writes what SaveLastMp changed in memory.
  data_.SaveData();
}

// Widened before the sign is turned, as the lowest int has no positive counterpart.
void MatchResults::LoseBet(int bet) { data_.profile.AddCoins(-std::int64_t{bet}); }

void MatchResults::CountLoss() {
  AddToTotal(data_.profile.TmLost, 1);
  VersusCountChanged.Emit(false, data_.profile.TmLost);
}

void MatchResults::UpdateTotalSoloBestWord(int points, std::string_view word) {
  KeepBetter(data_.CurLangScores().bestSoloWord, points, word);
}

void MatchResults::UpdateTotalVersusBestWord(int points, std::string_view word) {
  KeepBetter(data_.CurLangScores().bestVersusWord, points, word);
}

void MatchResults::MaxScoreNoBadge(int score) {
  data_.profile.NoBadgeP = std::max(data_.profile.NoBadgeP, score);
}

void MatchResults::MaxPillCured(int cured) {
  // Zen matches leave this record alone.
  if (MatchMode::Current().GameMode != GameModeKind::Zen)
    data_.profile.Healed = std::max(data_.profile.Healed, cured);
}

int MatchResults::GetBestScore(ScoreMode mode) const {
  const LangScoreData& scores = data_.CurLangScores();
  if (mode == ScoreMode::Solo) return scores.bestSolo.score;
  if (mode == ScoreMode::Versus) return scores.bestVersus.score;
  return std::max(scores.bestSolo.score, scores.bestVersus.score);
}

int MatchResults::GetLangBestScore() const {
  return GetBestScore(MatchMode::Current().IsMultiplayer ? ScoreMode::Versus : ScoreMode::Solo);
}

int MatchResults::GetBestWordLength() const {
  const LangScoreData& scores = data_.CurLangScores();
  // The length is not the string's size(), since a letter outside ASCII takes several bytes in
  // UTF-8.
  return std::max(utf8::Length(scores.bestSoloWord.text), utf8::Length(scores.bestVersusWord.text));
}

void MatchResults::RewardFirstMatch() {
  // A missing preference counts as the stage after the slides, so it earns the reward too. The
  // next line moves the stage on, which makes later matches return here.
  if (Prefs::GetInt(pref::kFirstRun, pref::kStageSlidesSeen) != pref::kStageSlidesSeen) return;
  Prefs::SetInt(pref::kFirstRun, pref::kStageFirstMatchFinished);
  data_.profile.Unlock(BadgeId::Tank);
  AchievementEarned.Emit(BadgeId::Tank);
}

// With 9 coins and a bet of 20, a winner gains 29. A loser pays the 20 and a life; the 9 are taken
// from the TmScoreB total but not from the balance.
void MatchResults::SettleVersus(const VersusResult& result, int coins) {
  TavomiData& profile = data_.profile;
  if (result.won) {
    data_.AddTavocoins(coins);
    data_.AddTavocoins(result.bet);
    AddToTotal(profile.TmBetB, result.bet);
    AddToTotal(profile.Crowns, 1);
    VersusCountChanged.Emit(true, profile.Crowns);
    return;
  }
  AddToTotal(profile.TmScoreB, -coins);
  AddToTotal(profile.TmBetB, -std::int64_t{result.bet});
  LoseBet(result.bet);
  CountLoss();
  data_.LoseVersusLife();
}

// Tiles, words and traps are all plain ints, so the compiler will not notice if a caller swaps
// them.
void MatchResults::AddToOverallTotals(int tiles, int words, int traps, int score) {
  TavomiData& profile = data_.profile;
  AddToTotal(profile.TotalG, 1);
  AddToTotal(profile.TotalTiles, tiles);
  AddToTotal(profile.TotalWords, words);
  AddToTotal(profile.TotalTraps, traps);
  if (score >= kDecentScore) AddToTotal(profile.AboveMin, 1);
}

}  // namespace tavomi
