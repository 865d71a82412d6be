#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Dimmer;
class Label;

/// The celebration of a new tier: between laurels, the old medallion swings out and the new one in.
/// It takes 3.8 s of real time, and swallows the touches meanwhile.
class TierAnimHandler final : public Component {
 public:
  static TierAnimHandler& Create(Object& stage);
  TierAnimHandler();

  /// For a tier from 1 up.
  void AnimTierSignal(int tier, bool darken);

  Signal<> Finished;

 private:
  Routine StartAnimTier(bool darken);
  void Open();
  void SwapMedallions();
  void Shine();
  void Close();

  Dimmer& backPanel_;
  Object& emblem_;
  Object& lvlRotate_;
  Object& banner_;
  Label& bannerCenterTxt_;
  Ref<Object> lvlFrom_, lvlTo_;
};

}  // namespace tavomi
