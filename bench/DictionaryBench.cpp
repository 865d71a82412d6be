#include <benchmark/benchmark.h>

#include "core/Language.h"
#include "core/words/CommonWords.h"
#include "core/words/Dictionary.h"
#include "platform/MappedFile.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

constexpr const LanguageInfo& kLargest = InfoOf(LangCode::Italian);

Dictionary Load() { return ReadDictionary(MappedFile(test::AssetsDir() / kLargest.dictionaryFile).Bytes()); }

/// Budget: 30 ms.
void LoadLargestDictionary(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Load());
}
BENCHMARK(LoadLargestDictionary)->Unit(benchmark::kMillisecond);

/// Budget: 100 ns. Real words are the slow case, as they have all their bits read.
void QueryWord(benchmark::State& state) {
  const Dictionary dictionary = Load();
  const CommonWords common = CommonWords::Load(test::AssetsDir() / kLargest.commonWordsFile);
  const std::vector<std::string>& words = common.OfLength(static_cast<int>(state.range(0)));
  while (state.KeepRunningBatch(std::ssize(words))) {
    for (const std::string& word : words) benchmark::DoNotOptimize(dictionary.Contains(word));
  }
}
BENCHMARK(QueryWord)->ArgName("letters")->Arg(4)->Arg(8)->Arg(12);

}  // namespace
}  // namespace tavomi
