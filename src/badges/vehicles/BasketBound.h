#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

/// The shallow basket along the foot of the board. It throws a ball back and then opens for a while, so
/// a ball goes on bouncing only for as long as it stays up longer than that.
class BasketBound final : public Component {
 public:
  /// A new one, which is there until it is destroyed.
  static BasketBound& Create();

  BasketBound();

  void Touched();

 private:
  void SetClosed(bool closed) const;
};

}  // namespace tavomi
