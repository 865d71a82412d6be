#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Object.h"

namespace tavomi {

/// A pennant that hangs from the top panel while a badge lasts, with a bar that shrinks as its time runs out.
class BadgeFlag : public Actor {
 public:
  struct Style {
    Sprite emblem;
    Color color;
    float seconds;
    /// Two flags may fly at once, so each has its own place: 0 or 1.
    int place;
  };

  /// `edge` lies on the lower edge of the top panel, and is drawn under it.
  BadgeFlag(Object& edge, const Style& style);

  void Put();
  /// Takes it in early, and the bar away.
  void Return();

 private:
  void AddBar();
  void Slide(float backgroundY, float topY) const;

  Style style_;
  Object& edge_;
  Object& flag_;
  Object& background_;
  Object& top_;
  Ref<Object> bar_;
};

}  // namespace tavomi
