#include "core/time/TimeFixture.h"

namespace tavomi {
namespace {

using namespace std::chrono_literals;
using ServerTimeTest = test::TimeFixture;

TEST_F(ServerTimeTest, OneAnswerRunsOnByTheBootClockAlone) {
  ServerTime& time = Data().serverTime;
  time.GetTavomiServerDay();
  utcMilliseconds = 5000;
  EXPECT_EQ(time.GetCurUnixStamp(), 5000);
  EXPECT_EQ(time.GetCurTimestamp(), -1);

  Answer({.status = 200, .body = " 2000000000000\n"});
  EXPECT_THAT(httpRequests, testing::ElementsAre("http://server.test/stamp"));
  EXPECT_EQ(Prefs::GetString(pref::kLastServerStamp), "2000000000000");
  EXPECT_EQ(std::pair(time.CurYear, time.CurDay), std::pair(2033, 138));

  utcMilliseconds = 9'000'000'000'000;
  Pass(73599);
  EXPECT_EQ(time.GetCurTimestamp(), 2'000'073'599);
  EXPECT_EQ(time.GetSpanForNextDay(), 0s);
  Pass(1);
  EXPECT_EQ(time.GetSpanForNextDay(), 23h + 59min + 59s);
  EXPECT_EQ(time.UpdateAndGetCurDay(), 139);
}

TEST_F(ServerTimeTest, AnUnusableAnswerLeavesTheDevicesDay) {
  ServerTime& time = Data().serverTime;
  int firstEnds = 0;
  time.FirstRequestEnded.Connect(listener, [&] { ++firstEnds; });
  // Among them times before this program was built, which no sane server gives.
  const HttpResponse answers[] = {{404, "404"},
                                  {500, "2000000000000"},
                                  {200, ""},
                                  {200, "17 hours"},
                                  {200, "-5"},
                                  {200, "9223372036854775807"},
                                  {200, "0"},
                                  {200, "1"},
                                  {200, std::to_string(BuiltAtMilliseconds() - 1)}};
  for (const HttpResponse& answer : answers) {
    time.GetTavomiServerDay();
    Answer(answer);
    EXPECT_FALSE(time.GotConnection() || time.InOfflineMode() || time.WaitingStampResponse()) << answer.body;
    EXPECT_EQ(Prefs::GetString(pref::kLastServerStamp), "") << answer.body;
    EXPECT_TRUE(time.GotDay());
    EXPECT_EQ(std::pair(time.CurYear, time.CurDay), std::pair(2023, 318));
  }
  EXPECT_EQ(firstEnds, 1);

  // A sane server afterwards is heard.
  time.GetTavomiServerDay();
  AnswerWithTheTime();
  EXPECT_TRUE(time.GotConnection());
  EXPECT_EQ(Prefs::GetString(pref::kLastServerStamp), std::to_string(trueMilliseconds));
}

TEST(SecsToClockFormat, ShowsOnlyTheUnitsInUse) {
  const std::pair<int, const char*> cases[] = {{-70, "0"},      {0, "0"},           {5, "05"},
                                               {59, "59"},      {60, "1:00"},       {65, "1:05"},
                                               {3600, "60:00"}, {3601, "01:00:01"}, {7322, "02:02:02"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SecsToClockFormat(seconds), text);
}

}  // namespace
}  // namespace tavomi
