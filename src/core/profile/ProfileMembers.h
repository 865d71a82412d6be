/*
 * Ties the fields of the two records to their names in the store, for the binary format and the
 * JSON tools alike. The English scores have no record of their own there: they lie flat among the
 * profile's members, while further languages are records inside LangData. Reading goes by name, so
 * a changed name makes old data look as if the member were missing, and its default stays.
 * Changing a C++ field's name does no such harm. Writing goes by position, so moving a line
 * changes the bytes.
 */
#pragma once

#include <concepts>
#include <type_traits>

#include "core/profile/TavomiData.h"

// The save format: each record's members under their stored names and in their stored order.
// ForEachMember calls visit(name, value) for each.
namespace tavomi {

// Lets one list serve both directions: a const record hands the visitor const values for writing,
// a mutable one hands it references to fill.
template <class Record, class Type>
concept MaybeConst = std::same_as<std::remove_const_t<Record>, Type>;

void ForEachMember(MaybeConst<TavomiData> auto& data, auto visit) {
  // Const here when data is const, so writing cannot change the scores by accident.
  auto& english = data.English;
  visit("PillC", data.PillC);
  // Lm and Bm stand before members of the last and best versus record, Ls and Bs before those of
  // the last and best solo record.
  visit("LmWon", english.lastVersus.won);
  visit("BmWon", english.bestVersus.won);
  visit("GotLucky", data.GotLucky);
  visit("GotBrass", data.GotBrass);
  visit("GotPinball", data.GotPinball);
  visit("TotalScore", data.TotalScore);
  // These two are the English solo scores, although their names mention neither.
  visit("BestScore", english.bestSolo.score);
  visit("LastScore", english.lastSolo.score);
  visit("MaxBadges", data.MaxBadges);
  visit("Crowns", data.Crowns);
  visit("TotalG", data.TotalG);
  visit("Defused", data.Defused);
  visit("NoBadgeP", data.NoBadgeP);
  visit("Shot", data.Shot);
  visit("LsTiles", english.lastSolo.tiles);
  visit("LsTraps", english.lastSolo.traps);
  visit("LsWords", english.lastSolo.words);
  // Holds the points of the word; its text is stored further down as LsBestTxt. The other three
  // records are split in the same way.
  visit("LsBest", english.lastSolo.bestWord.points);
  // Holds coins and not a score: an opponent's 87 points are stored as 9. BmStole is the same
  // figure in the best record.
  visit("LmWinScore", english.lastVersus.opponentCoins);
  visit("LmTraps", english.lastVersus.trapsSent);
  visit("LmBet", english.lastVersus.bet);
  visit("LmBest", english.lastVersus.bestWord.points);
  visit("LmTotal", english.lastVersus.score);
  visit("BsTiles", english.bestSolo.tiles);
  visit("BsTraps", english.bestSolo.traps);
  visit("BsWords", english.bestSolo.words);
  visit("BsBest", english.bestSolo.bestWord.points);
  visit("BmStole", english.bestVersus.opponentCoins);
  visit("BmTraps", english.bestVersus.trapsSent);
  visit("BmBet", english.bestVersus.bet);
  visit("BmBest", english.bestVersus.bestWord.points);
  visit("BmTotal", english.bestVersus.score);
  // From here to TmLost the totals belong to the profile itself, and matches in any language add
  // to them.
  visit("TsTiles", data.TsTiles);
  visit("TsTraps", data.TsTraps);
  visit("TsWords", data.TsWords);
  visit("TsPoints", data.TsPoints);
  visit("TsGames", data.TsGames);
  // This total and TmBetB also take negative amounts, when a versus match is lost.
  visit("TmScoreB", data.TmScoreB);
  visit("TmTraps", data.TmTraps);
  visit("TmBetB", data.TmBetB);
  visit("TmPoints", data.TmPoints);
  visit("TmLost", data.TmLost);
  // The points of the best solo word, whose text is TsBest below. AbsMbest and TmBest are the same
  // pair for versus.
  visit("AbsSbest", english.bestSoloWord.points);
  visit("AbsMbest", english.bestVersusWord.points);
  visit("AboveMin", data.AboveMin);
  visit("TotalTiles", data.TotalTiles);
  visit("TotalWords", data.TotalWords);
  visit("TotalTraps", data.TotalTraps);
  visit("Chomped", data.Chomped);
  visit("CoinScore", data.CoinScore);
  visit("Healed", data.Healed);
  visit("Tier", english.tier);
  visit("VersusLives", data.VersusLives);
  visit("VersusExp", data.VersusExp);
  visit("Chickens", data.Chickens);
  // A text, unlike the numeric members above that start with Ts.
  visit("TsBest", english.bestSoloWord.text);
  visit("TmBest", english.bestVersusWord.text);
  visit("LsBestTxt", english.lastSolo.bestWord.text);
  visit("LmBestTxt", english.lastVersus.bestWord.text);
  visit("BsBestTxt", english.bestSolo.bestWord.text);
  visit("BmBestTxt", english.bestVersus.bestWord.text);
  visit("PlayerSkill", english.skill);
  visit("UnlockedBadgesB", data.BadgesDataB);
  visit("UnlockedTags", data.UnlockedTags);
  // The visitor gets the whole vector and has to walk its records itself, with the overload below.
  visit("LangData", data.LangData);
  visit("OwnedBadges", data.OwnedBadges);
}

// The same scores for one further language, under partly different names. A name need be unique
// only within its record, so LsTiles can occur in both lists.
void ForEachMember(MaybeConst<LangScoreData> auto& scores, auto visit) {
  visit("LvWon", scores.lastVersus.won);
  visit("BvWon", scores.bestVersus.won);
  visit("skill", scores.skill);
  // Says which language the record is for. The flat English members have no counterpart to it.
  visit("lang", scores.lang);
  visit("tier", scores.tier);
  visit("LsTiles", scores.lastSolo.tiles);
  visit("LsTraps", scores.lastSolo.traps);
  visit("LsWords", scores.lastSolo.words);
  visit("LsScore", scores.lastSolo.score);
  visit("LsBestWordVal", scores.lastSolo.bestWord.points);
  // Coins again, in spite of the name, as is BvOpScore.
  visit("LvOpScore", scores.lastVersus.opponentCoins);
  visit("LvTraps", scores.lastVersus.trapsSent);
  visit("LvBet", scores.lastVersus.bet);
  visit("LvScore", scores.lastVersus.score);
  visit("LvBestWordVal", scores.lastVersus.bestWord.points);
  visit("BsTiles", scores.bestSolo.tiles);
  visit("BsTraps", scores.bestSolo.traps);
  visit("BsWords", scores.bestSolo.words);
  visit("BsScore", scores.bestSolo.score);
  visit("BsBestWordVal", scores.bestSolo.bestWord.points);
  visit("BvOpScore", scores.bestVersus.opponentCoins);
  visit("BvTraps", scores.bestVersus.trapsSent);
  visit("BvBet", scores.bestVersus.bet);
  visit("BvScore", scores.bestVersus.score);
  visit("BvBestWordVal", scores.bestVersus.bestWord.points);
  // Points here and text at the end of the list, as for the words of single matches.
  visit("TsBestWordVal", scores.bestSoloWord.points);
  visit("TvBestWordVal", scores.bestVersusWord.points);
  visit("LsBestWordTxt", scores.lastSolo.bestWord.text);
  visit("LvBestWordTxt", scores.lastVersus.bestWord.text);
  visit("BsBestWordTxt", scores.bestSolo.bestWord.text);
  visit("BvBestWordTxt", scores.bestVersus.bestWord.text);
  visit("TsBestWordTxt", scores.bestSoloWord.text);
  visit("TvBestWordTxt", scores.bestVersusWord.text);
}

}  // namespace tavomi
