#pragma once

#include <array>

#include "board/hud/WordFlash.h"
#include "engine/scene/Object.h"

namespace tavomi {

class Label;

/// The panels of a match around the demo board: the score above, the typing zone below. None of it
/// takes touches.
class DemoFrame : public Actor {
 public:
  static constexpr int kPlaces = 6;

  explicit DemoFrame(Object& stage);

  /// Where a place of the typing zone lies on the stage.
  static Vec2 PlaceOf(int place);

  void Hide() { root_.SetActive(false); }
  void SetScore(int score);
  void Type(int place, char32_t letter);
  void Erase(int place);
  /// Erases the letter, and those after it close the gap.
  void Remove(int place);
  void Accept(int score);
  void Reject();
  /// An empty zone, at rest.
  void Reset();

 private:
  Routine ShakeCo();

  Object& root_;
  Label& topScore_;
  Object& zone_;
  WordFlash flash_;
  Object& plus_;
  Object& cross_;
  std::array<Label*, kPlaces> letters_{};
};

}  // namespace tavomi
