#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace tavomi {

class Button;
class Label;
class PrivacyFlow;

/// A panel that stops game time to ask for data-privacy consent, or to explain the permission to keep ads on
/// a memory card. It takes one answer for each opening, and then hides. No screen opens it at present.
class WriteExternalRequestScript final : public Component {
 public:
  using Answer = Callback<void(bool)>;

  /// Hidden, on a canvas of its own.
  static WriteExternalRequestScript& Create();

  WriteExternalRequestScript();

  void SetAsConsentPanel(Answer consentCallback, bool inMainMenu);
  /// With `loliOrLower` it is a mere notice, for systems that ask no permission. The callback is for the
  /// settings; without one, and in any other scene, the answer goes to `flow`, the ad manager's.
  void SetExternalPermissionPanel(PrivacyFlow& flow, bool loliOrLower, Answer storageOnSettingsCallback = {});

 private:
  void Open(bool consentMode, Answer callback);
  void Reveal(float delay, float seconds);
  void ButtonPressed(bool accept);
  void AnswerConsent(bool accept);
  void AnswerStorage(bool accept);
  void GoToPrivacyStatement() const;
  bool OnOnboarding() const { return !onSettings_ && !onMainMenu_; }

  Object& page_;
  Object& body_;
  Label& title_;
  Label& description_;
  Button& yes_;
  Button& cancel_;
  Object& moreInfo_;
  Object& cover_;

  Answer callback_;
  Ref<PrivacyFlow> flow_;
  const bool onSettings_;
  bool onMainMenu_ = false;
  bool isConsentPanel_ = false;
  bool onLollipopOrLower_ = false;
  bool pressedBtn_ = false;
};

}  // namespace tavomi
