/*
 * Checks the rules of the versus lobby that need no screen: which game variations a player's two
 * preferences lead to, and which fault an account form reports. Both are tested as pure functions,
 * mostly from tables of input and expected output.
 */
#include <gtest/gtest.h>

#include "versus/lobby/VersusPreference.h"
#include "versus/lobby/account/AccountChecks.h"

namespace tavomi {
namespace {

TEST(VersusPreferenceTest, ChoosesTheVariationsToSearch) {
  using enum VersusPreference;
  // With both preferences settled the list stays empty and primary alone counts; an Any fills the
  // list, with primary first. Four coins instead of five turn variation 2 into 1 when badges are
  // off, yet no coins at all still allow 4 when badges are on.
  const struct {
    VersusPreference bets, badges;
    int coins, primary;
    std::vector<int> list;
  } cases[] = {{On, On, 0, 4, {}},       {On, Off, 5, 2, {}},           {On, Off, 4, 1, {}},
               {On, Any, 5, 4, {4, 2}},  {Off, On, 5, 3, {}},           {Off, Off, 5, 1, {}},
               {Off, Any, 5, 3, {3, 1}}, {Any, On, 5, 4, {4, 3}},       {Any, Off, 5, 2, {2, 1}},
               {Any, Off, 4, 1, {1}},    {Any, Any, 0, 4, {4, 3, 2, 1}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    const VariationSearch search = ChooseVariations(test.bets, test.badges, test.coins);
    std::vector<int> list;
    for (const GameVariation variation : search.list) list.push_back(static_cast<int>(variation));
    EXPECT_EQ(static_cast<int>(search.primary), test.primary);
    EXPECT_EQ(list, test.list);
  }
  // A value outside the enum steps to On.
  EXPECT_EQ(Next(VersusPreference{7}), On);
}

std::string_view KeyOf(const std::optional<FormFault>& fault) { return fault ? fault->textKey : ""; }

TEST(AccountChecksTest, KnowsAnAddress) {
  for (const char* mail : {"a@b.c", "a@b@c.d"}) EXPECT_TRUE(IsMailAddress(mail)) << mail;
  // The dot must come after the @, with something on both sides of it.
  for (const char* mail : {"", "@b.c", "a@b.", "a.b@c", "a.b", "a@.b"})
    EXPECT_FALSE(IsMailAddress(mail)) << mail;
  EXPECT_EQ(KeyOf(CheckSignUp("a@.b", "Ann", "secret", "secret")), "");
}

TEST(AccountChecksTest, ReportsTheFirstFault) {
  const std::string longest(32, 'x');
  EXPECT_EQ(KeyOf(CheckLogin("a@b.c", longest)), "");
  EXPECT_EQ(KeyOf(CheckLogin("a@b.c", longest + "x")), "StatusInvalidPass");
  EXPECT_EQ(KeyOf(CheckSignUp("a@b.c", "Ann", longest + "x", "")), "StatusLongPass");
  // Two letters are too short although they take four bytes, so the length is counted in
  // characters. The empty password is not reported, because the name is checked before it.
  EXPECT_EQ(KeyOf(CheckSignUp("a@b.c", "Ян", "", "")), "StatusShortUsername");
  EXPECT_EQ(KeyOf(CheckSignUp("a@b.c", "Ann", "short", "short")), "StatusShortPass");
  // The passwords are compared with their blanks.
  EXPECT_EQ(KeyOf(CheckSignUp("a@b.c", "Ann", "secret", " secret")), "StatusPassMismatch");
  EXPECT_EQ(KeyOf(CheckNewName(std::string(25, 'x'), "Ann")), "");
  EXPECT_EQ(KeyOf(CheckNewName(std::string(26, 'x'), "Ann")), "StatusLongNewUsername");
}

}  // namespace
}  // namespace tavomi
