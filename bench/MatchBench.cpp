#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "drive/Driver.h"
#include "engine/draw/DrawList.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

constexpr int kFramesPerSecond = 60;

drive::Options VeteranIn(const test::TempDir& dir) {
  return {.dataDir = dir.Path(),
          .assetsDir = test::AssetsDir(),
          .size = {1080, 1920},
          .locale = "en",
          .veteran = true};
}

/// A frame of a board that is full to the top, with a long word formed, before the draw calls.
void FullBoardFrame(benchmark::State& state) {
  const test::TempDir dir;
  drive::Driver driver(VeteranIn(dir));
  driver.Execute("match zen");
  driver.Execute("hold on");
  driver.Execute("lay starling wordplay keyboard mountain chestnut daylight umbrella vineyard pavement");
  for (int column = 0; column < 8; ++column)
    driver.Execute("tap " + std::to_string(83 + 131 * column) + " 1517");

  DrawList list;
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    driver.RunFrames(1);
    list.Build();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(micros);
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(FullBoardFrame)->Unit(benchmark::kMicrosecond)->Iterations(6000);

/// The first minute of a match, without drawing.
void UndrawnMatch(benchmark::State& state) {
  constexpr int kSeconds = 60;
  const test::TempDir dir;
  drive::Driver driver(VeteranIn(dir));
  for (auto _ : state) {
    state.PauseTiming();
    driver.Execute("match classic");
    state.ResumeTiming();
    driver.RunFrames(kSeconds * kFramesPerSecond);
  }
  state.counters["times_real_time"] =
      benchmark::Counter(kSeconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(UndrawnMatch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavomi
