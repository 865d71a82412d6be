#pragma once

namespace tavomi {

/// How a match stands when a word is sent.
struct SkillPace {
  int tier = 0;
  /// The base points of all its words, this one included.
  int ScoreNoBonus = 0;
  int secondsPlayed = 0;
  /// The tiles on the board, and the number below which the spawner hurries; 0 until it has looked.
  int ObjsCount = 0, MinForRush = 0;
};

/// The base points a second that the tier expects.
float SkillRest(int tier);

/// What a word of that many base points adds to the rating: less below the tier's pace, more above it,
/// and more again on an almost empty board. The difference grows in over the first minute.
float WordCredit(int points, const SkillPace& pace);

}  // namespace tavomi
