/*
 * Works out where the rows and the open panel of the settings column stand, and settles which tile
 * mode follows and where a dragged page lands. The functions keep no state, and each layout is
 * counted afresh from the closed column. Heights fall from 0 at the theme row, except that
 * accounts and privacy count from the vibration row.
 */
#include "menus/settings/SettingsLayout.h"

namespace tavomi {
namespace {

constexpr float kPitch = ColumnLayout::kRowPitch;
constexpr float kHalfRow = ColumnLayout::kRowHeight / 2;
/// Between a button and the panel that it opens, and between that panel and the next button.
constexpr float kPanelGap = 16;

/// The next row after a panel that hangs from the row at `row`.
float Below(float row, float panelHeight) { return row - kHalfRow - panelHeight - 2 * kPanelGap - kHalfRow; }
// Gives the panel's centre. For the theme panel, 340 high, that is 16 + 170 = 186 below the row's
// lower edge.
float PanelUnder(float row, float panelHeight) { return row - kHalfRow - kPanelGap - panelHeight / 2; }

}  // namespace

float PanelHeight(Section section, bool servicesRow) {
  switch (section) {
    case Section::Theme: return 340;
    case Section::Tiles: return 420;
    case Section::Audio: return 250;
    case Section::Accounts: return servicesRow ? 420 : 170;
    case Section::Privacy: return 180;
    case Section::None: break;
  }
  return 0;
}

ColumnLayout LayoutWith(Section open, bool servicesRow) {
  const float height = PanelHeight(open, servicesRow);
  // The initialisers must follow the order in which the members are declared. In the closed column
  // accounts stands at -3 - 1 = -4 pitches and privacy at -5, just above reset at -6.
  ColumnLayout column{.tiles = -kPitch,
                      .audio = -2 * kPitch,
                      .vibration = -3 * kPitch,
                      .reset = -6 * kPitch,
                      .accounts = -kPitch,
                      .privacy = -2 * kPitch,
                      .panel = {}};
  // The rows below the open one keep their distances to each other.
  const auto pushFrom = [](float& first, float to) {
    const float by = to - first;
    first = to;
    return by;
  };
  switch (open) {
    case Section::None: break;
    case Section::Theme: {
      column.panel = PanelUnder(0, height);
      const float by = pushFrom(column.tiles, Below(0, height));
      // The accounts and privacy heights stay as they are, since they count from vibration and go
      // down with it.
      column.audio += by, column.vibration += by, column.reset += by;
      break;
    }
    case Section::Tiles: {
      column.panel = PanelUnder(column.tiles, height);
      const float by = pushFrom(column.audio, Below(column.tiles, height));
      column.vibration += by, column.reset += by;
      break;
    }
    case Section::Audio: {
      column.panel = PanelUnder(column.audio, height);
      column.reset += pushFrom(column.vibration, Below(column.audio, height));
      break;
    }
    case Section::Accounts: {
      const float row = column.vibration + column.accounts;
      column.panel = PanelUnder(row, height);
      // Below answers in column heights, so vibration is taken off to suit privacy. The shift it
      // returns is a difference and fits reset unchanged.
      column.reset += pushFrom(column.privacy, Below(row, height) - column.vibration);
      break;
    }
    case Section::Privacy: {
      const float row = column.vibration + column.privacy;
      column.panel = PanelUnder(row, height);
      column.reset = Below(row, height);
      break;
    }
  }
  return column;
}

std::optional<int> TurnedTileMode(int tileMode) {
  if (tileMode == 0) return 1;
  if (tileMode == 1) return 0;
  return std::nullopt;
}

PageRelease ReleasePage(float offset, float threshold) {
  // A drag has to pass the threshold: with 100, -120 gives Next, 120 gives Previous, and exactly
  // 100 snaps back.
  if (offset < -threshold) return PageRelease::Next;
  if (offset > threshold) return PageRelease::Previous;
  return PageRelease::SnapBack;
}

}  // namespace tavomi
