/*
 * Builds one language's dictionary file from a word list on standard input and the corrections in
 * remove.txt and add.txt. The output is opened only after the word count and the longest word have
 * passed their checks, so a bad list leaves an earlier dictionary as it was. Failures travel as
 * exceptions to main, which prints them and returns 1; a wrong number of arguments returns 2.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <fmt/format.h>

#include "engine/base/Utf8.h"
#include "words/DictionaryBuilder.h"

namespace {

using namespace tavomi;
namespace fs = std::filesystem;

/// A source shorter than this has failed, and must not pass for a language.
constexpr size_t kFewestWords = 100'000;

std::ifstream Open(const fs::path& file) {
  std::ifstream list(file);
  if (!list) throw std::runtime_error("Cannot read " + file.string());
  return list;
}

void BuildDictionary(std::string_view iso, const fs::path& corrections, const fs::path& output) {
  const auto language = std::ranges::find(kLanguages, iso, &LanguageInfo::iso);
  if (language == kLanguages.end()) throw std::runtime_error("Unknown language " + std::string(iso));

  std::ifstream removals = Open(corrections / "remove.txt"), additions = Open(corrections / "add.txt");
  words::DictionaryBuilder builder(language->code);
  // Must precede AddSource, which looks up each entry as it reads it. A word in both correction
  // files stays in.
  builder.Exclude(removals);
  builder.AddByHand(additions);
  builder.AddSource(std::cin);
  const Dictionary dictionary = builder.Build();
  // Build has removed the duplicates by now, so repeated words do not help to reach the minimum.
  if (builder.WordCount() < kFewestWords)
    throw std::runtime_error("The word list on standard input is too short");
  // An opponent's summons are bounded by it.
  const std::string longest = builder.LongestWord();
  const auto letters = static_cast<int>(utf8::Decode(longest).size());
  // A word of exactly longestWord letters still passes.
  if (letters > language->longestWord) {
    throw std::runtime_error(
        fmt::format("\"{}\" has {} letters, more than the longestWord of {} in core/Language.h", longest,
                    letters, language->longestWord));
  }

  std::ofstream file(output, std::ios::binary);
  // Without the flush, a full disk might show only when the file closes, after this test.
  if (!(file << WriteDictionary(dictionary) << std::flush))
    throw std::runtime_error("Cannot write " + output.string());
  std::cout << fmt::format("{}: {} words, the longest \"{}\" of {} letters\n", language->dictionaryFile,
                           builder.WordCount(), longest, letters);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Usage: tavomi-words LANGUAGE CORRECTIONS_FOLDER OUTPUT < WORD_LIST\n";
    return 2;
  }
  // Has to come before the first use of std::cin; it lets the stream buffer a long list by itself.
  std::ios::sync_with_stdio(false);
  try {
    BuildDictionary(argv[1], argv[2], argv[3]);
  } catch (const std::exception& error) {
    std::cerr << "tavomi-words: " << error.what() << '\n';
    return 1;
  }
}
