#pragma once

#include <string>
#include <vector>

#include "board/tiles/letterProperties.h"
#include "engine/base/Signal.h"

namespace tavomi {

class gameConstructor;
class touchController;

/// Judges the formed word when it is sent: a valid one scores and spends its tiles, a wrong one is a
/// strike and stays as it is.
class WordCheck {
 public:
  static constexpr int kShortestWord = 2;

  explicit WordCheck(gameConstructor& game) : game_(game) {}

  /// Sends the word, if it is long enough.
  void checkForMatch();
  /// In a dictation, sends the word once it is the dictated one.
  void CheckWordChallengeMatch();
  bool IsCurWordValid() const;

  /// With a valid word's points before any bonus, after it is counted and before it is scored.
  Signal<int> WordAccepted;

 private:
  /// What a valid word was made of.
  struct Tally {
    int length = 0;
    int vowels = 0;
    float value = 0;
    std::vector<SummonKind> summons;
  };

  std::string WordText() const;
  bool HoldsLessonTrap() const;
  void Reject();
  void Accept(const std::string& text, bool skipped);
  Tally SpendTiles();
  void Spend(touchController& tile);
  int Score(const std::string& text, const Tally& tally);
  void KeepRecords(const std::string& text, int basePoints, float total);
  void NoteFeats(const std::string& text, const Tally& tally) const;

  gameConstructor& game_;
};

}  // namespace tavomi
