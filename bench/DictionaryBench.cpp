#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "core/Language.h"
#include "core/words/CommonWords.h"
#include "core/words/Dictionary.h"
#include "platform/MappedFile.h"
#include "support/Folders.h"

namespace {

/// Counts what the program allocates, so that a query can show that it allocates nothing.
long allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The compiler cannot see that these pair with the operator new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop

namespace tavomi {
namespace {

Dictionary Load(const LanguageInfo& language) {
  return ReadDictionary(MappedFile(test::AssetsDir() / language.dictionaryFile).Bytes());
}

/// Budget: 30 ms.
void LoadLargestDictionary(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Load(InfoOf(LangCode::Italian)));
}
BENCHMARK(LoadLargestDictionary)->Unit(benchmark::kMillisecond);

/// Budget: 100 ns, and no allocation. Real words are the slow case, as they have all their bits read. Italian
/// has the largest dictionary, and Russian letters take two bytes each.
void QueryWord(benchmark::State& state) {
  const LanguageInfo& language = InfoOf(LangCode{static_cast<int>(state.range(0))});
  const Dictionary dictionary = Load(language);
  const CommonWords common = CommonWords::Load(test::AssetsDir() / language.commonWordsFile);
  const std::vector<std::string>& words = common.OfLength(static_cast<int>(state.range(1)));
  const long before = allocations;
  while (state.KeepRunningBatch(std::ssize(words))) {
    for (const std::string& word : words) benchmark::DoNotOptimize(dictionary.Contains(word));
  }
  if (allocations != before) state.SkipWithError("A query allocated");
}
BENCHMARK(QueryWord)
    ->ArgNames({"lang", "letters"})
    ->ArgsProduct({{static_cast<int>(LangCode::Italian), static_cast<int>(LangCode::Russian)}, {4, 8, 12}});

}  // namespace
}  // namespace tavomi
