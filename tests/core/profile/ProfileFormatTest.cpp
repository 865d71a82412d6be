#include "core/profile/ProfileFormat.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/profile/ProfileJson.h"
#include "platform/base/Files.h"
#include "platform/nrbf/Reader.h"
#include "platform/nrbf/SystemTypes.h"
#include "platform/nrbf/Writer.h"
#include "support/Folders.h"

namespace tavomi {
namespace {

using nlohmann::json;
using nrbf::Object;

std::string Fixture(const char* name) { return files::ReadText(test::SourceDir() / "tests/fixtures" / name); }

std::vector<std::string> MemberNames(const Object& object) {
  std::vector<std::string> names;
  for (const nrbf::Member& member : object.members) names.push_back(member.name);
  return names;
}

TEST(ProfileFormat, ReadsAnotherSerialisersSaveMemberForMember) {
  json expected = json::parse(Fixture("TavomiData.json")).flatten();
  for (json& value : expected) {
    if (value.is_null()) value = "";
  }
  EXPECT_EQ(ToJson(ReadProfile(Fixture("TavomiData.dat"))).flatten(), expected);
}

TEST(ProfileFormat, WritesTheSameMembersInTheSameOrder) {
  const TavomiData profile = ReadProfile(Fixture("TavomiData.dat"));
  EXPECT_EQ(ReadProfile(WriteProfile(profile)), profile);

  const Object theirs = nrbf::Read(Fixture("TavomiData.dat")).AsObject();
  const Object ours = nrbf::Read(WriteProfile(profile)).AsObject();
  EXPECT_EQ(MemberNames(ours), MemberNames(theirs));
  EXPECT_EQ(MemberNames(nrbf::ListItems(ours["LangData"])[0].AsObject()),
            MemberNames(nrbf::ListItems(theirs["LangData"])[0].AsObject()));
}

TEST(ProfileFormat, BringsAWildRecordWithinItsLimits) {
  const Object french{"LangScoreData", {{"lang", 4}, {"tier", -3}}};
  const TavomiData profile =
      ReadProfile(nrbf::Write({"TavomiData",
                               {{"TotalScore", 2'000'000},
                                {"MaxBadges", 9},
                                {"VersusLives", 5},
                                {"Tier", 15},
                                {"PlayerSkill", std::nanf("")},
                                {"UnlockedBadgesB", std::vector<bool>{false, true}},
                                {"UnlockedTags", std::vector<bool>(40, true)},
                                {"LangData", nrbf::MakeList("LangScoreData", {nrbf::Null{}, french})}}}));

  TavomiData expected{.TotalScore = 999'999,
                      .MaxBadges = 6,
                      .VersusLives = 3,
                      .BadgesDataB = {false, true},
                      .English = {.tier = 12},
                      .LangData = {{.lang = LangCode::French}}};
  expected.UnlockedTags.fill(true);
  EXPECT_EQ(ToJson(profile), ToJson(expected));
}

TEST(ProfileFormat, RefusesWhatIsNoWholeProfile) {
  const std::string whole = Fixture("TavomiData.dat");
  for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1), Fixture("SixWords.bin"),
                                   nrbf::Write({"TavomiData", {{"TotalScore", "many"}}})}) {
    EXPECT_THROW(ReadProfile(bytes), nrbf::Error);
  }
}

TEST(ProfileFormat, SetsMembersByTheirStoredNames) {
  TavomiData profile;
  SetMember(profile, "BestScore", 80);
  SetMember(profile, "PlayerSkill", 0.1);
  SetMember(profile, "LangData", json::parse(R"([{"lang": 2, "tier": 5}])"));
  EXPECT_EQ(profile.English.bestSolo.score, 80);
  EXPECT_EQ(profile.ScoresOf(LangCode::Russian).tier, 5);

  const TavomiData before = profile;
  for (const auto& [name, value] :
       json::parse(R"({"Tear": 1, "Tier": 1.5, "TsBest": 7, "UnlockedTags": [true], "LangData": [{"x": 1}]})")
           .get<std::map<std::string, json>>()) {
    EXPECT_THROW(SetMember(profile, name, value), std::invalid_argument) << name;
  }
  EXPECT_EQ(profile, before);
}

TEST(QuitterMark, ForgivesNewcomersMore) {
  const std::tuple<int, int, bool> cases[] = {{2, 999, false}, {3, 79, false}, {3, 80, true}, {24, 20, false},
                                              {24, 21, true},  {25, 5, false}, {25, 6, true}};
  for (const auto& [matches, quits, marked] : cases) {
    EXPECT_EQ(IsPermanentQuitter({.Crowns = 1, .TmLost = matches - 1, .Chickens = quits}), marked)
        << matches << ' ' << quits;
  }
}

}  // namespace
}  // namespace tavomi
