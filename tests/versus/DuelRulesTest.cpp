/*
 * Checks two pieces of versus logic with plain values. The summon tests feed the result of
 * SummonPower into SummonKindFor together with a draw. The picture test fills two boards and
 * expects only their differences.
 */
#include <gmock/gmock.h>

#include "versus/match/BoardPicture.h"
#include "versus/match/SummonRules.h"

namespace tavomi {
namespace {

TEST(SummonRulesTest, PowerGrowsWithPointsAndTimeWithinLimits) {
  EXPECT_NEAR(SummonPower(1, 0), 11.08f, 0.001f);
  EXPECT_NEAR(SummonPower(3, 90), 17.08f, 0.001f);
  EXPECT_NEAR(SummonPower(40, 3600), 129.99f, 0.001f);
  EXPECT_GE(SummonPower(16, 0), kCertainSummon);
}

TEST(SummonRulesTest, PowerShiftsTheKindsTowardsTheStone) {
  using enum SummonKind;
  // More power moves draws from Ice to Big: Ice shrinks from 1-26 to 1-5 while Big grows from
  // 93-99 to 72-99. Draws between the weak bands, such as 27, are not asserted.
  const struct {
    SummonKind kind;
    int firstWeak, lastWeak, firstStrong, lastStrong;
  } bands[] = {{Ice, 1, 26, 1, 5},    {Ghost, 28, 48, 6, 15},   {Bomb, 50, 66, 16, 29},
               {Spy, 67, 80, 30, 47}, {Magnet, 82, 92, 48, 71}, {Big, 93, 99, 72, 99}};
  for (const auto& band : bands) {
    for (const int draw : {band.firstWeak, band.lastWeak})
      EXPECT_EQ(SummonKindFor(SummonPower(3, 0), draw), band.kind) << draw;
    for (const int draw : {band.firstStrong, band.lastStrong})
      EXPECT_EQ(SummonKindFor(SummonPower(16, 0), draw), band.kind) << draw;
  }
}

TEST(BoardPictureTest, TellsOnlyWhatChangedWithinTheNineRows) {
  const letterProperties plain{.Column = 3, .Normal = true};
  BoardPicture first;
  first.Put(U'a', plain, -2.6f);
  first.Put(U'ж', plain, -2);
  first.Put(U'x', plain, 3);
  // A place is row * 8 + column - 1 with rows from zero, so column 3 gives 2 and then 10. The x at
  // height 3 is off the board.
  EXPECT_THAT(first.ChangedSince({}), testing::ElementsAre(TavomiTile{"a", 2, OpTileStat::Normal},
                                                           TavomiTile{"ж", 10, OpTileStat::Normal}));

  BoardPicture second;
  second.Put(U'a', plain, -2.9f);
  second.Put(U's', {.Column = 8, .IsSpy = true}, 2.99f);
  second.Put(U'b', {.Column = 1, .Bomb = BombState::Burnt}, 1.6f);
  // The a stayed in its row and is not told. The list runs by place, although s was put before b.
  EXPECT_THAT(second.ChangedSince(first), testing::ElementsAre(TavomiTile{"0", 10, OpTileStat::Empty},
                                                               TavomiTile{"b", 56, OpTileStat::Bombed},
                                                               TavomiTile{"s", 71, OpTileStat::Normal}));
}

}  // namespace
}  // namespace tavomi
