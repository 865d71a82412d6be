#include "board/hud/ScoreDisplay.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kScoreHiddenY = 320;
constexpr float kPlusShownY = 0;
constexpr float kPlusHiddenY = -130;

}  // namespace

ScoreDisplay::ScoreDisplay(Object& window, Object& typingZone)
    : gameScore(AddLabel(window, {0, kScoreHiddenY}, {340, 130}, "0", type::kTitle.Sized(104)).NoWrap()),
      plusPoints_(AddLabel(typingZone, {0, kPlusHiddenY}, {600, 120}, "", type::kTitle.Sized(88))) {}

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
  tween::MoveY(points, kPlusShownY, 0.5f).With(Ease::OutCirc).RealTime().Then([&points] {
    tween::MoveY(points, kPlusHiddenY, 0.4f).With(Ease::InCirc).RealTime();
  });
}

void ScoreDisplay::UpdateScoreNoAnim(int score) { gameScore.text = std::to_string(score); }

}  // namespace tavomi
