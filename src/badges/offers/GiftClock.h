#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

/// The clock on a lent badge's card, which goes when it has run down.
class GiftClock final : public Component {
 public:
  explicit GiftClock(int seconds);

 private:
  int secondsLeft_;
};

}  // namespace tavomi
