#include <gmock/gmock.h>

#include "server/base/Pacing.h"

namespace tavomi::test {
namespace {

using server::Pacing;
using namespace std::chrono_literals;

TEST(Pacing, AnAddressThatHasSpentAheadWaitsInOrderUntilItHasEarnedItBack) {
  Pacing pacing(1000);
  const auto start = Pacing::Clock::now();
  std::vector<std::string> resumed;
  pacing.Charge("10.0.0.1", 1000, start);
  EXPECT_FALSE(pacing.Owes("10.0.0.1", start));
  pacing.Charge("10.0.0.1", 2500, start);
  EXPECT_TRUE(pacing.Owes("10.0.0.1", start));
  EXPECT_FALSE(pacing.Owes("10.0.0.2", start));
  pacing.Hold("10.0.0.1", [&] {
    resumed.emplace_back("first");
    pacing.Charge("10.0.0.1", 1500, start + 2600ms);
  });
  pacing.Hold("10.0.0.1", [&] { resumed.emplace_back("second"); });
  // While some wait, a newcomer of the address waits behind them however much has been earned.
  EXPECT_TRUE(pacing.Owes("10.0.0.1", start + 10s));

  pacing.Pump(start + 2s);
  EXPECT_THAT(resumed, testing::IsEmpty());
  // 3,500 less 2,500 earned is 1,000: the first goes on, and spends again, so the second waits.
  pacing.Pump(start + 2500ms);
  EXPECT_THAT(resumed, testing::ElementsAre("first"));
  pacing.Pump(start + 3s);
  EXPECT_THAT(resumed, testing::ElementsAre("first"));
  pacing.Pump(start + 4s);
  EXPECT_THAT(resumed, testing::ElementsAre("first", "second"));
  EXPECT_FALSE(pacing.Owes("10.0.0.1", start + 4s));
}

}  // namespace
}  // namespace tavomi::test
