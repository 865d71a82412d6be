#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace tavomi {

/// Makes its object the handle of a panel that is pulled down from the top: a tap opens or closes it, and
/// after a drag it snaps to the nearer end. No screen has one at present.
class DotsHandler final : public Component {
 public:
  /// What moves with the handle. Any of it may be missing.
  struct Parts {
    Ref<Object> dotsFrame, countdown, badges[3];
  };

  explicit DotsHandler(const Parts& parts);

 private:
  struct Piece {
    Ref<Object> object;
    float openY, closedY;
  };

  void Drag(float by);
  void Snap(bool open);
  void SnapToNearerEnd();

  std::vector<Piece> pieces_;
  bool toggled_ = false;
  bool draggable_ = false;
};

}  // namespace tavomi
