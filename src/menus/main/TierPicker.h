#pragma once

#include "engine/anim/Tween.h"

namespace tavomi {

class Button;
class MenuCoinScript;
class TextBlobScript;

/// Chooses the tier of the next classic match, and pins it so that it does not rise.
/// Tiers that have not been reached can be looked at but not played.
class TierPicker : public Component {
 public:
  explicit TierPicker(TextBlobScript& blob);

  void OnFirstFrame() override;

 private:
  void ChangeSelectedTier(bool lowerTier);
  void ChangeTierLock();
  void SetTierLocked(bool pinned);
  void ShowPin();

  MenuCoinScript& coin_;
  Button& pin_;
  Object& note_;
  int maxTier_;
  int tempSelectedTier_;
};

}  // namespace tavomi
