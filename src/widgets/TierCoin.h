#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Image;
class Label;

/// The coin that stands for a tier: bronze and blank for 0, silver with the number, and gold for the last.
class TierCoin final : public Component {
 public:
  TierCoin();

  /// A tier that has not been reached is greyed out.
  void Show(int tier, bool locked = false);

 private:
  Image& face_;
  Label& number_;
};

TierCoin& AddTierCoin(Object& parent, Vec2 position, float diameter, int tier);

}  // namespace tavomi
