#include "board/hud/ScoreDisplay.h"

#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kScoreHiddenY = 320;
constexpr Vec2 kPlusSize{600, 120};
/// How far the points travel: from below the bottom of the tallest screen up to the middle of the typing
/// zone, where they rest, and back.
constexpr float kPlusDrop = 560;

/// In front of the badges under the typing zone, which the points cross.
constexpr float kPointsZ = -0.5f;

/// The points cross the badges on their way, and only the bottom of the screen cuts them off, never the
/// typing zone's edge.
Object& AddPointsWay(Object& typingZone) {
  Object& bottom = *typingZone.Parent();
  const float top = typingZone.position.y + typingZone.size.y / 2;
  const float foot = typingZone.position.y - kPlusDrop - kPlusSize.y / 2;
  Object& way = bottom.AddChild("PointsWay", {0, (top + foot) / 2}, {bottom.size.x, top - foot});
  way.z = kPointsZ;
  way.Add<Clipper>();
  return way;
}

}  // namespace

ScoreDisplay::ScoreDisplay(Object& window, Object& typingZone)
    : gameScore(AddLabel(window, {0, kScoreHiddenY}, {340, 130}, "0", type::kTitle.Sized(104)).NoWrap()),
      plusPoints_(AddLabel(AddPointsWay(typingZone), {}, kPlusSize, "", type::kTitle.Sized(88))),
      plusRestY_(typingZone.position.y - plusPoints_.GetObject().Parent()->position.y) {
  plusPoints_.GetObject().position.y = plusRestY_ - kPlusDrop;
}

void ScoreDisplay::SlideIn(float delay) {
  tween::MoveY(gameScore.GetObject(), 0, 0.6f).With(Ease::InOutCirc).Delay(delay);
}

void ScoreDisplay::updateScore(int newScore, int plus) {
  UpdateScoreNoAnim(newScore);
  Object& score = gameScore.GetObject();
  tween::Scale(score, 1.2f, 0.1f).Then([&score] { tween::Scale(score, 1, 0.1f); });

  plusPoints_.text = fmt::format("+{}", plus);
  Object& points = plusPoints_.GetObject();
  tween::Cancel(points);
  tween::MoveY(points, plusRestY_, 0.5f).With(Ease::OutCirc).RealTime().Then([&points, y = plusRestY_] {
    tween::MoveY(points, y - kPlusDrop, 0.4f).With(Ease::InCirc).RealTime();
  });
}

void ScoreDisplay::MakeWay() {
  Object& points = plusPoints_.GetObject();
  const float away = plusRestY_ - kPlusDrop;
  if (points.position.y <= away) return;
  tween::Cancel(points);
  tween::MoveY(points, away, 0.2f).With(Ease::OutCirc).RealTime();
}

void ScoreDisplay::UpdateScoreNoAnim(int score) { gameScore.text = std::to_string(score); }

}  // namespace tavomi
