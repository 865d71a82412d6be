#pragma once

#include <optional>

namespace tavomi {

/// The sections of the settings screen, numbered as they open.
enum class Section { None = 0, Theme, Tiles, Audio, Accounts, Privacy };

/// Where the rows of the settings column stand, as heights from the theme button. The accounts and
/// privacy rows hang from the vibration row, so that they come along whenever it moves.
struct ColumnLayout {
  static constexpr float kRowHeight = 120;
  static constexpr float kRowPitch = 152;
  static constexpr float kWidth = 860;

  float tiles, audio, vibration, reset;
  /// Under the vibration row.
  float accounts, privacy;
  /// The centre of the open section's panel, in the column; none while all are closed.
  std::optional<float> panel;
};

/// The height of each section's panel. The accounts panel is lower without the game services' row.
float PanelHeight(Section section, bool servicesRow = true);
/// With `open` open. Each section pushes down only the rows below it.
ColumnLayout LayoutWith(Section open, bool servicesRow = true);

/// The "tilemode" after a page turn of the carousel, which has two pages; none for a value it does not know.
std::optional<int> TurnedTileMode(int tileMode);

/// What a page of the carousel does when the finger leaves it, dragged by `offset`.
enum class PageRelease { Next, Previous, SnapBack };
PageRelease ReleasePage(float offset, float threshold = 120);

}  // namespace tavomi
