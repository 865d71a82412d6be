#include "core/analytics/AnalyticsManager.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "support/TestPlatform.h"

namespace tavomi {
namespace {

using namespace AnalyticsManager;

struct AnalyticsManagerTest : testing::Test, test::TestPlatform {
  const std::vector<AnalyticsRecord>& Sent() { return platform->analytics.Recorded(); }
  Engine engine;
};

TEST_F(AnalyticsManagerTest, SendsNothingBeforeInitForNoPropertyOrInDebugMode) {
  LogEvent(Event::First_App_Open);
  AddToUserProperty(UserProperty::Solo_Matches);
  Init();
  SetUserProperty(UserProperty::None, 1);
  SetDebugMode(true);
  LogEvent(Event::Credits, {{EventProperty::Score, 1}});
  AppendToUserProperty(UserProperty::Unlocked_Badges_List, std::vector<std::string>{"Tank"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsManagerTest, SendsMembersByName) {
  Init();
  LogEvent(Event::Match_Ended, {{EventProperty::Language, GetLangFromVal(LangCode::Portuguese)},
                                {EventProperty::Ad_ID, AdIntegerToAdPlacement(9)},
                                {EventProperty::Status, "Success"},
                                {EventProperty::Score, 12}});
  AppendToUserProperty(UserProperty::Unlocked_Badges_List, Taxonomy::BadgeType{18});

  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[0].name, "Match_Ended");
  EXPECT_EQ(
      Sent()[0].properties,
      (AnalyticsProperties{
          {"Language", "Portuguese"}, {"Ad_ID", "Versus_Extra_Life"}, {"Status", "Success"}, {"Score", 12}}));
  EXPECT_EQ(Sent()[1].kind, AnalyticsRecord::Kind::Append);
  EXPECT_EQ(Sent()[1].value, AnalyticsValue("Big_Boom"));
}

TEST(Taxonomy, NamesSurviveGapsAndSharedValues) {
  EXPECT_EQ(NameOf(Event{7}), "Passive_Tuto_0_Introduction");
  EXPECT_EQ(NameOf(Event{8}), "");
  EXPECT_EQ(NameOf(Event{9}), "Passive_Tuto_1_Tiles_Fall");
  EXPECT_EQ(NameOf(Event{110}), "Store_Opened");
  EXPECT_EQ(NameOf(EventProperty::Max_Level), "New_Level");
  EXPECT_EQ(NameOf(EventProperty{14}), "Ad_Available");
}

}  // namespace
}  // namespace tavomi
