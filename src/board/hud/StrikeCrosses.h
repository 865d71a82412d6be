#pragma once

#include <array>

#include "engine/scene/Object.h"

namespace tavomi {

/// The marks of wrong words: two small crosses under the top panel, and a big one that drops through it.
class StrikeCrosses {
 public:
  StrikeCrosses(Object& stage, Object& window);

  /// For the first or the second strike.
  void Show(int strike) const;
  /// The small crosses that are showing spin away.
  void AnimOut() const;
  void DropBigCross() const;
  void DismissBigCross() const;

  std::array<Object*, 2> small;

 private:
  Object& big_;
};

}  // namespace tavomi
