#pragma once

#include "engine/scene/Component.h"

namespace tavomi {

class gameConstructor;

/// What a match does about the world outside: the back key, a lost focus and a minimised window.
class Interruptions : public Component {
 public:
  explicit Interruptions(gameConstructor& game) : game_(game) {}

  /// Closes the top panel, pauses or leaves. True when the scene is being left, so the key stays locked.
  bool BackFromAndroidBtn();

  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  void Leave(bool isGameOver);
  void OpenPauseMenu(bool withAnim);

  gameConstructor& game_;
  bool backingAndroid_ = false;
};

}  // namespace tavomi
