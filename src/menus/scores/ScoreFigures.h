#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace tavomi {

/// A best word that turns into its points and back, every 3 s.
class BestValRotation : public Component {
 public:
  /// 1 and 2 the last and best solo match, 3 and 4 the same in versus, 5 and 6 all solo and all versus.
  explicit BestValRotation(int bestType);

  void OnFirstFrame() override;
  void OnEnable() override;
  void OnDisable() override { Cancel("BestValLoop"); }

  const int BestType;
  std::string NumVal, TxtVal;
  Label& MyTxt;
  bool IsNum = false;

 private:
  void BestValLoop();
  void ReturnVal();
};

/// Two items that take turns in one place: the second for 2 s at first, then the first for 8 s and the
/// second for 1.5 s.
class ScoresSmallCarousel : public Component {
 public:
  ScoresSmallCarousel(Object& first, Object& second) : Obj1(first), Obj2(second) {}

  void OnFirstFrame() override { Move(); }
  void Move();

  Object& Obj1;
  Object& Obj2;
  int state = 0;
};

/// The figures under the scores screen's tabs: the totals, the best words and the solo scores, taking turns.
void AddSoloFigures(Object& group);
void AddVersusFigures(Object& group);

}  // namespace tavomi
