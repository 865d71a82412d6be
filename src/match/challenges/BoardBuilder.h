#pragma once

#include <span>

#include "match/challenges/base/ChallengeBoard.h"
#include "match/challenges/base/ChallengeTask.h"

namespace tavomi {

class WordList;

/// Gives a board new letters, among which words that meet the rule are hidden. Each use takes a new builder.
class BoardBuilder {
 public:
  BoardBuilder(ChallengeBoard& board, const Vocabulary& vocabulary, float difficulty)
      : board_(board), vocabulary_(vocabulary), difficulty_(difficulty) {}

  /// Changes the task's letter when no word suits it.
  void ForTask(ChallengeTask& task);
  /// At least one untyped word, if any fits.
  void ForList(const WordList& list);
  /// The bombs that are left keep their cells and letters, and new ones make up that many.
  void WithBombs(int bombs);
  /// Letters that go well together, with no word in mind.
  void Balanced();
  /// Only these cells change.
  void Replace(std::span<const int> cells);

 private:
  /// Of a bomb, which the shuffle must not move.
  struct Pin {
    int cell;
    char32_t letter;
  };

  void PlantForLetter(ChallengeTask& task, int longest, int budget);
  void Plant(const std::string& word);
  void Put(char32_t letter);
  void Fill(float maxFrequency, char32_t toAvoid = 0);
  void AddBombs(int count, std::vector<Pin>& pins);
  void ShuffleAround(std::span<const Pin> pins = {});

  int Size() const { return static_cast<int>(letters_.size()); }
  int Room() const { return board_.totalTiles() - Size(); }
  int Scaled(float easy, float hard) const { return RoundToInt(ByDifficulty(easy, hard, difficulty_)); }
  /// The harder the board, the rarer its fillers.
  float FillerFrequency() const { return ByDifficulty(20, 2, difficulty_); }

  ChallengeBoard& board_;
  Vocabulary vocabulary_;
  float difficulty_;
  std::u32string letters_;
  int NumOfVocals = 0;
};

}  // namespace tavomi
