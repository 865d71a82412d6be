#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "soak/Roamer.h"
#include "support/ServerProcess.h"

namespace tavomi::test {
namespace {

// A short run by default; scripts/soak sets these for a long one.
double Setting(const char* name, double fallback) {
  const char* value = std::getenv(name);
  return value ? std::atof(value) : fallback;
}

std::vector<std::uint64_t> Seeds(std::vector<std::uint64_t> fallback) {
  const char* first = std::getenv("TAVOMI_SOAK_SEED");
  if (!first) return fallback;
  const int count = static_cast<int>(Setting("TAVOMI_SOAK_SEEDS", 1));
  std::vector<std::uint64_t> seeds(count);
  std::iota(seeds.begin(), seeds.end(), std::strtoull(first, nullptr, 10));
  return seeds;
}

std::filesystem::path CommandLog(std::uint64_t seed, bool server) {
  return std::filesystem::path(testing::TempDir()) /
         fmt::format("soak-{}{}.txt", seed, server ? "-server" : "");
}

void Describe(std::uint64_t seed, const RoamReport& report) {
  std::string scenes;
  for (const std::string& scene : report.scenes) scenes += scene + ' ';
  const long first = report.memory.empty() ? 0 : report.memory.front().second;
  const long last = report.memory.empty() ? 0 : report.memory.back().second;
  fmt::print("seed {}: {:.0f} s of game time, {} actions, {} matches, {} restarts, memory {} -> {} KiB; {}\n",
             seed, report.seconds, report.actions, report.matches, report.restarts, first, last, scenes);
  if (std::getenv("TAVOMI_SOAK_VERBOSE")) {
    for (const auto& [scene, names] : report.controls) {
      std::string list;
      for (const std::string& name : names) list += name + ' ';
      fmt::print("  {}: {}\n", scene, list);
    }
  }
}

void RoamAll(bool withServer) {
  const double seconds = Setting("TAVOMI_SOAK_SECONDS", 40);
  std::unique_ptr<ServerProcess> server;
  if (withServer) server = std::make_unique<ServerProcess>();
  for (const std::uint64_t seed : Seeds({1, 2, 3})) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    Roamer roamer({.seed = seed,
                   .seconds = seconds,
                   .server = server ? server->Url() : "",
                   .veteran = seed % 3 != 0,
                   .commandLog = CommandLog(seed, withServer)});
    try {
      Describe(seed, roamer.Roam());
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
  }
}

TEST(SoakTest, RoamsEveryScene) { RoamAll(false); }

TEST(SoakTest, RoamsEverySceneWithAServer) { RoamAll(true); }

// Two players on one server meet in a versus match of each kind, and go on roaming from there.
TEST(SoakTest, RoamsVersusMatches) {
  const double seconds = Setting("TAVOMI_SOAK_SECONDS", 40);
  const char* variations[] = {"plain", "bets", "badges", "both"};
  ServerProcess server;
  for (const std::uint64_t seed : Seeds({4, 5})) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    const std::string variation = variations[seed % std::size(variations)];
    Roamer ann(
        {.seed = seed, .seconds = seconds, .server = server.Url(), .commandLog = CommandLog(seed, true)});
    Roamer bob({.seed = seed + 1000000,
                .seconds = seconds,
                .server = server.Url(),
                .commandLog = CommandLog(seed + 1000000, true)});
    try {
      bob.Meet(variation, fmt::format("Bob{}", seed));
      bob.Wait(2);
      ann.Meet(variation, fmt::format("Ann{}", seed));
      for (double waited = 0; !(ann.InMatch() && bob.InMatch()); waited += 0.1) {
        ASSERT_LT(waited, 60) << "the two never met";
        ann.Wait(0.1);
        bob.Wait(0.1);
      }
      while (ann.Seconds() < seconds) {
        ann.Turn();
        bob.Turn();
      }
      Describe(seed, ann.Finish());
      Describe(seed + 1000000, bob.Finish());
    } catch (const std::exception& fault) {
      ADD_FAILURE() << fault.what();
    }
  }
}

// Memory that grows with each match shows only over many; the figures are printed for the record.
TEST(SoakTest, MemoryStaysFlatOverManyMatches) {
  const int matches = static_cast<int>(Setting("TAVOMI_SOAK_MATCHES", 15));
  Roamer roamer({.seed = 7, .commandLog = CommandLog(7, false)});
  RoamReport report;
  try {
    report = roamer.PlayMatches(matches);
  } catch (const std::exception& fault) {
    FAIL() << fault.what();
  }
  Describe(7, report);
  ASSERT_GE(report.memory.size(), 10U);
  // Against the level once every kind of match has been played and the caches are warm.
  const long warm = report.memory[report.memory.size() / 3].second;
  const long last = report.memory.back().second;
  for (std::size_t sample = 0; sample < report.memory.size();
       sample += std::max<std::size_t>(1, report.memory.size() / 10)) {
    fmt::print("  after match {}: {} KiB\n", sample + 1, report.memory[sample].second);
  }
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitiser's quarantine holds freed memory; measure memory in the ordinary build";
#endif
  EXPECT_LT(last - warm, 20 * 1024) << "resident memory grew from " << warm << " to " << last << " KiB";
}

}  // namespace
}  // namespace tavomi::test
