#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

/// The first launch's question whether the player is 13 or over. Game time stands still while it exists.
/// It takes one answer, and then stays as a blank cover until it is destroyed.
class AgeGateHandler final : public Component {
 public:
  /// On a canvas of its own, over the active scene.
  static AgeGateHandler& Create();

  AgeGateHandler();

  /// With true for 13 or over.
  Signal<bool> Answered;

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Object& BuildQuestion();
  void Answer(bool over13);
  void OpenPrivacyDocument() const;

  Object& cover_;
  bool canInteract_ = false;
};

}  // namespace tavomi
