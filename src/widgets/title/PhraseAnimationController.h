#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "widgets/Palette.h"

namespace tavomi {

class Label;
class RoundedRect;

/// The banner under the title, which names the page or the section. It slides in and out of a slot.
class PhraseAnimationController : public Component {
 public:
  /// Its object is the slot.
  PhraseAnimationController(std::string text, Paint paint, float firstDelay);

  /// Slides out, and back in with that text.
  void Select(std::string text, Paint paint, float width);
  void AnimateOut();

  void OnFirstFrame() override { SlideIn(firstDelay_); }

 private:
  void Restyle(std::string text, Paint paint, float width);
  void SlideIn(float delay);
  float HiddenY() const;

  RoundedRect& banner_;
  Label& text_;
  float firstDelay_;
  Tween slide_;
};

PhraseAnimationController& AddPhraseBanner(Object& parent, Vec2 position, Vec2 size, std::string text,
                                           Paint paint, float firstDelay = 0.1f);

}  // namespace tavomi
