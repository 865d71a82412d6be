#pragma once

#include "engine/anim/Tween.h"
#include "engine/draw/Image.h"

namespace tavomi {

/// Lets the result panel be swiped, in either direction, between its two pages. Add it to the panel.
class LostPopDragHandler : public Component {
 public:
  static constexpr Vec2 kPageSize{940, 760};

  explicit LostPopDragHandler(Vec2 pagePosition);

  /// Leaves only the default page, without dots.
  void KeepToOnePage();
  /// Puts a small picture beside the second dot, for as long as `offer` is active; it beats when it appears.
  void HintAt(Object& offer, Sprite hint);
  void BackFromAd();

  void OnFrame() override;

 private:
  Object& window_;

 public:
  Object& Default;
  Object& Extras;

 private:
  Object& Showing() const { return isDefault_ ? Default : Extras; }
  Object& Hidden() const { return isDefault_ ? Extras : Default; }
  void EndDrag();
  /// The showing page leaves to the right for 1, and to the left for -1.
  void TurnPage(float direction);
  void Settle();
  void LightDots();

  Object& dots_;
  Graphic& bullet1_;
  Graphic& bullet2_;
  Image& hint_;
  Tween beat_;
  Ref<Object> offer_;
  bool canMove_ = true;
  bool isDefault_ = true;
};

}  // namespace tavomi
