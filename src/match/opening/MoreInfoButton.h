#pragma once

#include "core/BadgeId.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Button;
class Image;

/// The button that leads to a badge's info card. The driver knows it by its object's name.
class MoreInfoButton final : public Component {
 public:
  MoreInfoButton();

  void ShowBadge(BadgeId badge) const;
  Signal<>& Clicked() const;

 private:
  Button& button_;
  Image& badge_;
};

}  // namespace tavomi
