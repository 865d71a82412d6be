#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class Button;
class Label;
class SummonDemo;

/// The four slides that explain versus play. They end in the lobby, or on a replay in the main menu. Its
/// object is the canvas.
class VsTutorialHandler final : public Component {
 public:
  VsTutorialHandler();

  void OnFirstFrame() override;

 private:
  enum class Slide { Introduction, Weapons, SendTraps, WeaponTypes };

  void BtnPressed(bool next);
  void SlideSwap(bool next);
  void ShowSlide();
  Tween FadeCover(float alpha, float seconds);

  Object& tutoRivals_;
  SummonDemo& tutoTiles_;
  Object& tutoSummons_;
  Label& topTxt_;
  Label& bottomTxt_;
  Button& prevBtn_;
  Button& nextBtn_;
  Button& okBtn_;
  Object& fadePanel_;

  Slide curSlide_ = Slide::Introduction;
  bool canChangeSlide_ = false;
};

void BuildVsTutorialScene();

}  // namespace tavomi
