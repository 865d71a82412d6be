/*
 * Turns cells into positions and picks board sizes. Columns divide kSpan evenly, while rows take
 * their start and step from a table keyed by the height.
 */
#include "match/challenges/base/ChallengeBoard.h"

#include "engine/base/Random.h"

namespace tavomi {
namespace {

constexpr float kSpan = 5.44f;
constexpr int kNarrowest = 3;
constexpr int kWidest = 7;

struct Rows {
  int count;
  float firstY, step;
};

constexpr Rows kRows[] = {{3, -2.32f, 1.863f},   {4, -2.55f, 1.4f}, {6, -2.725f, 1.05f},
                          {7, -2.8125f, 0.875f}, {8, -2.85f, 0.8f}, {9, -2.9f, 0.7f}};

constexpr int HeightFor(int width) { return width > 4 ? width + 1 : width; }

}  // namespace

float ChallengeBoard::ColumnX(int column) const {
  const float step = kSpan / static_cast<float>(size.x);
  // With 4 columns the step is 1.36, so the centres run from -2.04 to 2.04.
  return -kSpan / 2 + step / 2 + step * static_cast<float>(column);
}

Vec2 ChallengeBoard::GetNewTilePosByIndex(int cell) const {
  const auto* rows = std::ranges::find(kRows, size.y, &Rows::count);
  const int row = cell / size.x;
  return {ColumnX(cell % size.x),
          rows == std::end(kRows) ? 0 : rows->firstY + static_cast<float>(row) * rows->step};
}

glm::ivec2 CheckBoardResize(float difficulty, int minTiles) {
  // The drawn width grows until the cells reach minTiles, but stops at 7 by 8, so a minTiles above
  // 56 is not met.
  int width = Rng().Int(RoundToInt(ByDifficulty(kNarrowest, 5, difficulty)),
                        RoundToInt(ByDifficulty(5, kWidest + 1, difficulty)));
  while (width < kWidest && width * HeightFor(width) < minTiles) ++width;
  return {width, HeightFor(width)};
}

}  // namespace tavomi
