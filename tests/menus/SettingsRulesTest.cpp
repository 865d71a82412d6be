/*
 * Checks the settings column, the turning of the tile pages and the release of the credits scroll
 * as plain calculations. ShownWith turns the offsets from LayoutWith into spans ordered from top
 * to bottom, and the layout test walks that list to compare neighbours. Heights grow upwards, so a
 * lower row has a smaller y.
 */
#include <gmock/gmock.h>

#include "menus/about/AboutScroll.h"
#include "menus/settings/SettingsLayout.h"

namespace tavomi {
namespace {

struct Span {
  const char* what;
  float top, bottom;
};

/// Everything that the column shows with that section open, top to bottom as it should stand.
std::vector<Span> ShownWith(Section open, bool servicesRow) {
  const ColumnLayout c = LayoutWith(open, servicesRow);
  const auto row = [](const char* what, float y) {
    return Span{what, y + ColumnLayout::kRowHeight / 2, y - ColumnLayout::kRowHeight / 2};
  };
  // accounts and privacy are offsets from the vibration row, so both need c.vibration added; the
  // other rows are measured from the theme row at 0.
  std::vector<Span> shown{row("theme", 0),
                          row("tiles", c.tiles),
                          row("audio", c.audio),
                          row("vibration", c.vibration),
                          row("accounts", c.vibration + c.accounts),
                          row("privacy", c.vibration + c.privacy),
                          row("reset", c.reset)};
  if (c.panel) {
    const float half = PanelHeight(open, servicesRow) / 2;
    // Under the button that opened it, and the vibration row comes between audio and accounts.
    const int under = static_cast<int>(open) + (open >= Section::Accounts ? 1 : 0);
    // The insert lands right after the button's own row only while Section's values follow the
    // order of the rows.
    shown.insert(shown.begin() + under, Span{"panel", *c.panel + half, *c.panel - half});
  }
  return shown;
}

TEST(SettingsRulesTest, EachSectionOpensUnderItsButtonAndNothingOverlaps) {
  for (const bool servicesRow : {true, false}) {
    for (Section open : {Section::None, Section::Theme, Section::Tiles, Section::Audio, Section::Accounts,
                         Section::Privacy}) {
      const std::vector<Span> shown = ShownWith(open, servicesRow);
      // Starts at 1 since the first span has nothing above it. Touching edges pass, and up to 40
      // units of space are allowed before it counts as a gap.
      for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(shown[i].top, shown[i - 1].bottom)
            << shown[i].what << " under " << shown[i - 1].what << " with section " << static_cast<int>(open);
        EXPECT_GE(shown[i].top, shown[i - 1].bottom - 40) << "no gap opens above " << shown[i].what;
      }
    }
  }
  const ColumnLayout closed = LayoutWith(Section::None);
  EXPECT_FLOAT_EQ(closed.audio - closed.tiles, -ColumnLayout::kRowPitch);
  EXPECT_FALSE(closed.panel);
}

TEST(SettingsRulesTest, TheThemeMovesNeitherAccountsNorPrivacyWithinTheirRow) {
  const ColumnLayout closed = LayoutWith(Section::None), theme = LayoutWith(Section::Theme);
  // Both are offsets from the vibration row, so an open theme panel leaves them equal while the
  // row itself drops.
  EXPECT_EQ(theme.accounts, closed.accounts);
  EXPECT_EQ(theme.privacy, closed.privacy);
  EXPECT_LT(theme.vibration, closed.vibration) << "they come down with the vibration row";
  const ColumnLayout accounts = LayoutWith(Section::Accounts);
  EXPECT_EQ(accounts.vibration, closed.vibration);
  EXPECT_EQ(accounts.accounts, closed.accounts);
  // The accounts panel opens between the two buttons, so privacy moves down and accounts does not.
  EXPECT_LT(accounts.privacy, closed.privacy);
}

TEST(SettingsRulesTest, PagesTurnBetweenTheTwoSetsOnlyAndOnlyWhenDraggedFarEnough) {
  EXPECT_EQ(TurnedTileMode(0), 1);
  EXPECT_EQ(TurnedTileMode(1), 0);
  EXPECT_EQ(TurnedTileMode(2), std::nullopt);
  EXPECT_EQ(TurnedTileMode(-1), std::nullopt);

  // A drag must pass 120 units, since exactly 120 still snaps back; a negative drag goes to the
  // next page.
  EXPECT_EQ(ReleasePage(-121), PageRelease::Next);
  EXPECT_EQ(ReleasePage(-120), PageRelease::SnapBack);
  EXPECT_EQ(ReleasePage(0), PageRelease::SnapBack);
  EXPECT_EQ(ReleasePage(120), PageRelease::SnapBack);
  EXPECT_EQ(ReleasePage(121), PageRelease::Previous);
}

TEST(SettingsRulesTest, TheCreditsSpringBackFromBeyondAnEndAndFlingWithinThem) {
  const struct {
    float y, lastMove;
    float target;
    bool locks;
  } cases[] = {
      {-30, 0, 0, true},                              // pulled below the start
      {5000, 0, 4960, true},                          // pulled beyond the end
      {1000, 50, 1400, false},                        // a fling goes on eight times the last move
      {4900, 40, 4960, false},                        // and stops at the end without a lock
      {100, -40, 0, false},    {700, 0, 700, false},  // let go still: it stays
  };
  for (const auto& c : cases) {
    // 4960 is the far end. From 4900 a last move of 40 would run to 4900 + 8 * 40 = 5220 and is
    // held at 4960; from 100 a move of -40 would reach -220 and is held at 0.
    const ScrollRelease release = ReleaseScroll(c.y, c.lastMove, 4960);
    EXPECT_FLOAT_EQ(release.target, c.target) << c.y << " moving " << c.lastMove;
    EXPECT_EQ(release.locks, c.locks) << c.y << " moving " << c.lastMove;
    EXPECT_FLOAT_EQ(release.seconds, c.locks ? 0.3f : 0.4f);
  }
}

}  // namespace
}  // namespace tavomi
