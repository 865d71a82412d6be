/*
 * Cuts a command line into arguments from the left. Word does the cutting, and Number, Integer and
 * Switch interpret what it returns. The view shrinks with each call, so arguments must be read in
 * their order.
 */
#include "drive/Arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace tavomi::drive {
namespace {

constexpr std::string_view kBlanks = " \t";

template <class T>
T Parse(const std::string& word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word has to be used up, so "12x" is refused, as are numbers out of range. The last
  // test catches "inf" and "nan", which parse as doubles.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) throw UsageError();
  return value;
}

}  // namespace

bool Arguments::Empty() const { return rest_.find_first_not_of(kBlanks) == rest_.npos; }

std::string Arguments::Word() {
  if (Empty()) throw UsageError();
  rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
  std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
  // The blank after the word stays, and Rest counts on it.
  rest_.remove_prefix(word.size());
  return word;
}

double Arguments::Number() { return Parse<double>(Word()); }
int Arguments::Integer() { return Parse<int>(Word()); }

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") throw UsageError();
  return word == "on";
}

std::string Arguments::Rest() {
  // One blank and at least one character are needed. Further blanks are kept, so two blanks before
  // "a" give " a".
  if (rest_.size() < 2) throw UsageError();
  return std::string(std::exchange(rest_, {}).substr(1));
}

void Arguments::End() const {
  if (!Empty()) throw UsageError();
}

}  // namespace tavomi::drive
