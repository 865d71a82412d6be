/*
 * Fills a string with one letter per cell and hands it to the board. Words are planted first,
 * fillers take the remaining cells, and a shuffle then scatters them all, with bombs pinned to
 * their cells. Replacing single cells skips the shuffle and writes straight to the board. Along
 * the way the builder sets which cells the coming flip leaves alone, and it keeps a running count
 * of vowels for the letter picker.
 */
#include "match/challenges/BoardBuilder.h"

#include "board/rules/spawnProbability.h"
#include "core/words/CommonWords.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "match/challenges/base/WordList.h"

namespace tavomi {
namespace {

/// In place of a highest frequency: any letter, with the vowels kept in balance.
constexpr float kBalanced = 100;
constexpr int kLetterTries = 20;

}  // namespace

void BoardBuilder::ForTask(ChallengeTask& task) {
  const int cells = board_.totalTiles();
  if (task.AsksForWord()) {
    Plant(task.wordForChallenge);
    Fill(FillerFrequency());
  } else if (ForbidsLetter(task.condition)) {
    // With a forbidden letter, words get only part of the board, half of it when easy and a fifth
    // when hard. The forbidden letter itself takes up the rest.
    PlantForLetter(task, Scaled(4, 8),
                   RoundToInt(ByDifficulty(0.5f, 0.2f, difficulty_) * static_cast<float>(cells)));
    letters_.resize(cells, task.letterForChallenge);
  } else {
    PlantForLetter(task, Scaled(5, 7), cells);
    Fill(FillerFrequency(), task.letterForChallenge);
  }
  ShuffleAround();
}

// The first word is planted whatever the budget.
void BoardBuilder::PlantForLetter(ChallengeTask& task, int longest, int budget) {
  std::vector<std::string> wordsToAvoid;
  const auto draw = [&] {
    return vocabulary_.words.GetAnyCommonWord(longest, task.condition, task.letterForChallenge, wordsToAvoid);
  };

  // No word may suit the task's letter, so up to 20 other letters are tried. The new letter is
  // written into the task, which the player is then shown. If all of them fail, the board gets no
  // planted word.
  std::optional<std::string> word = draw();
  for (int tries = 0; !word && tries < kLetterTries; ++tries) {
    task.letterForChallenge = SelectLetterForChallenge(vocabulary_, task.condition, task.letterForChallenge);
    word = draw();
  }
  // Strictly less than the room, so at least one cell is left for a filler: with five cells free,
  // a word of five letters is refused.
  while (word && utf8::Length(*word) < Room() &&
         (wordsToAvoid.empty() || Size() + utf8::Length(*word) <= budget)) {
    Plant(*word);
    wordsToAvoid.push_back(*word);
    word = std::ssize(wordsToAvoid) < Scaled(6, 2) ? draw() : std::nullopt;
  }
}

void BoardBuilder::ForList(const WordList& list) {
  std::vector entries = list.Entries();
  Rng().Shuffle(entries);
  float odds = 1;
  for (const WordList::Entry& entry : entries) {
    // The first untyped word that fits gets in for certain, as the odds start at 1. After it the
    // chance is 1 / 1.2, or 83%, when easy and 1 / 2.2, or 45%, when hard, and it sinks with every
    // word planted.
    if (entry.typed || entry.length > Room() || Rng().Float(0, 1) > 1 / odds) continue;
    Plant(entry.word);
    odds += ByDifficulty(0.2f, 1.2f, difficulty_);
  }
  Fill(kBalanced);
  ShuffleAround();
}

void BoardBuilder::WithBombs(int bombs) {
  // The letters of the surviving bombs are taken from the old board here, before the shuffle's
  // last step overwrites it.
  std::vector<Pin> pins;
  for (const int cell : board_.posOfChallengeTraps) pins.push_back({cell, board_.letters.at(cell)});
  // A copy, since AddBombs appends to the original. Only these old bombs stay unflipped, while the
  // new ones must flip to appear.
  const std::vector<int> kept = board_.posOfChallengeTraps;

  // Steps over bomb cells by appending their pinned letters, so that the next letter put belongs
  // to a free cell. Every bomb has a pin by the time this runs, so the search finds one.
  const auto passBombs = [&] {
    while (Room() > 0 && board_.IsBomb(Size()))
      letters_ += std::ranges::find(pins, Size(), &Pin::cell)->letter;
    return Room() > 0;
  };
  for (const char32_t letter : utf8::Decode(vocabulary_.words.GetAnyCommonWord(Rng().Int(3, 6)).value())) {
    if (passBombs()) Put(letter);
  }
  // Capped at the number of tiles, so AddBombs cannot run out of free cells. A count of zero or
  // less adds nothing.
  AddBombs(std::min(bombs, board_.totalTiles()) - static_cast<int>(kept.size()), pins);
  while (passBombs()) Put(vocabulary_.letters.SelectBalanced(Size(), NumOfVocals));

  ShuffleAround(pins);
  // Must follow the shuffle, which clears this list.
  board_.indexesToOmit = kept;
}

// The first new bomb gets the rarest letter.
void BoardBuilder::AddBombs(int count, std::vector<Pin>& pins) {
  std::vector<int> freeCells;
  for (int cell = 0; cell < board_.totalTiles(); ++cell) {
    if (!board_.IsBomb(cell)) freeCells.push_back(cell);
  }
  Rng().Shuffle(freeCells);
  for (int i = 0; i < count; ++i) {
    // On the hardest board the limits run 2, 4, 6 and so on up to 20. On the easiest they are 20
    // from the start.
    const float maxFrequency = std::clamp(FillerFrequency() * static_cast<float>(i + 1), 2.f, 20.f);
    pins.push_back({freeCells[i], vocabulary_.letters.SelectChar(i, NumOfVocals, maxFrequency, 0)});
    board_.posOfChallengeTraps.push_back(freeCells[i]);
  }
}

void BoardBuilder::Balanced() {
  letters_ = vocabulary_.letters.BuildBalancedBoard(board_.totalTiles());
  ShuffleAround();
}

void BoardBuilder::Replace(std::span<const int> cells) {
  board_.indexesToOmit.clear();
  for (int cell = 0; cell < board_.totalTiles(); ++cell) {
    // Letters that stay are counted first, so the new ones are balanced against all the rest of
    // the board.
    if (std::ranges::count(cells, cell) > 0) continue;
    board_.indexesToOmit.push_back(cell);
    Put(board_.letters.at(cell));
  }
  for (const int cell : cells) {
    Put(vocabulary_.letters.SelectBalanced(Size(), NumOfVocals));
    board_.letters.at(cell) = letters_.back();
  }
}

void BoardBuilder::Plant(const std::string& word) {
  for (const char32_t letter : utf8::Decode(word)) Put(letter);
}

void BoardBuilder::Put(char32_t letter) {
  if (Room() <= 0) return;
  letters_ += letter;
  NumOfVocals += IsVowel(letter);
}

void BoardBuilder::Fill(float maxFrequency, char32_t toAvoid) {
  while (Room() > 0) Put(vocabulary_.letters.SelectChar(Size(), NumOfVocals, maxFrequency, toAvoid));
}

// A letter that lands on a pinned cell moves to the lowest free one, so a bomb may cost the planted word a
// letter.
void BoardBuilder::ShuffleAround(std::span<const Pin> pins) {
  Rng().Shuffle(letters_);
  int spare = 0;
  for (const Pin& pin : pins) {
    while (board_.IsBomb(spare)) ++spare;
    // With one bomb on cell 5, the letter shuffled there moves to cell 0, whose own letter is
    // lost, and the bomb's letter takes cell 5.
    if (spare < Size()) letters_[spare++] = letters_[pin.cell];
    letters_[pin.cell] = pin.letter;
  }
  board_.letters = letters_;
  board_.indexesToOmit.clear();
}

}  // namespace tavomi
