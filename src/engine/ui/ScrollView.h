#pragma once

#include "engine/scene/Object.h"

namespace tavomi {

struct Pointer;

/// Scrolls a content object up and down inside its own object, by drag, fling and wheel, and clips it.
/// It springs back from beyond the ends, and runs on real time. A press on something in the content
/// gets `Exit` when the scrolling begins.
class ScrollView : public Component {
 public:
  ScrollView();

  /// Hangs a child of this object from its top edge, and shows its beginning. The content's `size.y`
  /// says how far there is to scroll, and may change at any time. A former content stays where it is.
  void SetContent(Object& content);
  Object* Content() const { return content_.Get(); }

  /// How far the content has moved up: from 0 to `MaxOffset` when at rest.
  float Offset() const;
  float MaxOffset() const;
  void ScrollTo(float offset);

  void OnFrame() override;

 private:
  void Drag(const Pointer& pointer);
  void Coast(Object& content, float seconds);
  float Overshoot() const;

  Ref<Object> content_;
  bool dragging_ = false;
  float draggedThisFrame_ = 0;
  float velocity_ = 0;
};

}  // namespace tavomi
