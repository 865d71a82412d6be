#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BusiestMatch.h"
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

/// A frame of the busiest match (BusiestMatch.h), before the draw calls, with the comparison that tells a
/// window whether to draw it at all. What the player thinks is not timed, but what the game makes of the
/// touches and the traps that it drops is. The argument is the seconds drawn and not timed first: after 20
/// the atlas holds what the match shows; with 0 each picture and glyph is rasterised in the frame that first
/// shows it at its size. 6000 frames follow, 100 s of play.
void BusiestMatchFrame(benchmark::State& state) {
  const int warmUpFrames = static_cast<int>(state.range(0)) * kFramesPerSecond;
  const test::TempDir dir;
  drive::Driver driver(VeteranIn(dir));
  bench::BusiestMatch match(driver);
  DrawList list;
  list.GetAtlas().RasteriseInBackground();  // as a window's list does
  DrawnFrame drawn;
  const auto build = [&] {
    list.Build();
    if (!drawn.Repeats(list, {})) drawn.Take(list, {});
  };
  for (int frame = 0; frame < warmUpFrames; ++frame) {
    match.Play();
    driver.RunFrames(1);
    build();
  }

  std::vector<double> micros;
  for (auto _ : state) {
    match.Play();
    const auto start = std::chrono::steady_clock::now();
    driver.RunFrames(1);
    build();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (match.Over()) state.SkipWithError("the match ended");
  std::ranges::sort(micros);
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
}
BENCHMARK(BusiestMatchFrame)->Arg(20)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(6000);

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
