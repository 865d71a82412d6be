#include <benchmark/benchmark.h>

#include "core/profile/ProfileFormat.h"
#include "platform/base/Files.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

/// A profile with records in six languages.
std::string SampleBytes() { return files::ReadText(test::SourceDir() / "tests/fixtures/TavomiData.dat"); }

/// Budget: 1 ms.
void SerialiseProfile(benchmark::State& state) {
  const TavomiData profile = ReadProfile(SampleBytes());
  for (auto _ : state) benchmark::DoNotOptimize(WriteProfile(profile));
}
BENCHMARK(SerialiseProfile)->Unit(benchmark::kMicrosecond);

void ParseProfile(benchmark::State& state) {
  const std::string bytes = SampleBytes();
  for (auto _ : state) benchmark::DoNotOptimize(ReadProfile(bytes));
}
BENCHMARK(ParseProfile)->Unit(benchmark::kMicrosecond);

/// The rest of a save, which is up to the disk.
void WriteProfileToDisk(benchmark::State& state) {
  const test::TempDir dir;
  const std::string bytes = SampleBytes();
  for (auto _ : state) files::WriteAtomically(dir.Path() / "TavomiData.dat", bytes);
}
BENCHMARK(WriteProfileToDisk)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace tavomi
