#include "synth/Score.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "synth/Instruments.h"

namespace tavomi::synth {
namespace {

using Words = std::vector<std::string>;

constexpr double kMostBeats = 1000;
constexpr double kShortest = 0.001;

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

Words Split(const std::string& text, char separator) {
  Words parts;
  std::istringstream stream(text + separator);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

/// A comment begins at a word that begins with #, so that F#4 is a note.
Words WordsOf(const std::string& line) {
  Words words;
  std::istringstream stream(line);
  for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
  return words;
}

double Number(const std::string& text, double least, double most) {
  double value = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc() || end != last) Fail("'" + text + "' is not a number");
  if (!(value >= least && value <= most)) Fail("'" + text + "' is out of range");
  return value;
}

/// A note such as C4, F#5 or Bb3, or a number of hertz.
float Hertz(const std::string& text) {
  constexpr std::string_view kSemitones = "C D EF G A B";
  const std::size_t letter = kSemitones.find(text[0]);
  if (letter == kSemitones.npos) return Number(text, 20, 16000);

  const int accidental = (text[1] == '#') - (text[1] == 'b');
  const double octave = Number(text.substr(accidental ? 2 : 1), 0, 9);
  const double aboveA4 = (octave - 4) * 12 + letter + accidental - kSemitones.find('A');
  return 440 * std::exp2(aboveA4 / 12);
}

/// One line of notes: START INSTRUMENT PITCHES LENGTH [OPTION=VALUE…]
class Phrase {
 public:
  Phrase(const Words& words, double beat) : beat_(beat) {
    if (words.size() < 4) Fail("expected a start, an instrument, pitches and a length");
    first_.start = Seconds(words[0]);
    first_.instrument = FindInstrument(words[1]);
    if (!first_.instrument) Fail("there is no instrument '" + words[1] + "'");
    steps_ = Split(words[2], ',');
    first_.length = step_ = Seconds(words[3], kShortest);
    for (std::size_t i = 4; i < words.size(); ++i) SetOption(words[i]);
  }

  void AddTo(std::vector<Note>& notes) const {
    const double period = every_.value_or(step_ * steps_.size());
    for (int time = 0; time < times_; ++time) {
      for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (steps_[i] != "-") AddChord(steps_[i], time * period + i * step_, notes);
      }
    }
  }

 private:
  double Seconds(const std::string& beats, double least = 0) const {
    return Number(beats, least, kMostBeats) * beat_;
  }

  void SetOption(const std::string& word) {
    const Words parts = Split(word, '=');
    if (parts.size() != 2) Fail("expected OPTION=VALUE, not '" + word + "'");
    const std::string &name = parts[0], &value = parts[1];
    if (name == "vol") {
      first_.volume = Number(value, 0.001, 10);
    } else if (name == "pan") {
      first_.pan = Number(value, -1, 1);
    } else if (name == "attack") {
      first_.attack = Seconds(value, kShortest);
    } else if (name == "step") {
      step_ = Seconds(value);
    } else if (name == "times") {
      times_ = static_cast<int>(Number(value, 1, 1000));
    } else if (name == "every") {
      every_ = Seconds(value);
    } else {
      Fail("there is no option '" + name + "'");
    }
  }

  void AddChord(const std::string& chord, double delay, std::vector<Note>& notes) const {
    for (const std::string& glide : Split(chord, '+')) {
      Note& note = notes.emplace_back(first_);
      note.start += delay;
      for (const std::string& pitch : Split(glide, '>')) note.pitches.push_back(Hertz(pitch));
    }
  }

  double beat_;
  Note first_;
  Words steps_;
  double step_;
  int times_ = 1;
  std::optional<double> every_;
};

void ReadLine(const Words& words, double& beat, Score& score) {
  if (words.size() != 2) return Phrase(words, beat).AddTo(score.notes);

  const std::string &name = words[0], &value = words[1];
  if (name == "tempo") {
    beat = 60 / Number(value, 20, 1000);
  } else if (name == "level") {
    score.level = Number(value, -40, 12);
  } else if (name == "room") {
    score.room = Number(value, 0, 1);
  } else if (name == "loop") {
    score.loop = Number(value, 0.05, kMostBeats) * beat;
  } else {
    Fail("there is no setting '" + name + "'");
  }
}

}  // namespace

Score ParseScore(std::istream& text) {
  Score score;
  double beat = 1;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    try {
      if (const Words words = WordsOf(line); !words.empty()) ReadLine(words, beat, score);
    } catch (const std::runtime_error& error) {
      Fail("line " + std::to_string(number) + ": " + error.what());
    }
  }
  if (score.notes.empty()) Fail("the score has no notes");
  return score;
}

}  // namespace tavomi::synth
