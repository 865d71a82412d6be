#include "store/privacy/WriteExternalRequestScript.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/draw/Canvas.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "store/privacy/PrivacyFlow.h"
#include "store/privacy/StorageTexts.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

// Dark in both themes, as the colours in its texts are fixed.
constexpr Color kCover = Color::Bytes(33, 33, 33);
constexpr Color kBody = palette::kPanel.dark;

constexpr Vec2 kBodySize{980, 1145};
constexpr float kDescriptionSize = 38;
constexpr float kButtonY = -465, kButtonX = 230;
constexpr float kQuickFade = 0.25f, kStorageFade = 0.2f, kAnswerFade = 0.2f;
constexpr float kSlowDelay = 0.3f, kSlowFade = 0.4f;

}  // namespace

WriteExternalRequestScript& WriteExternalRequestScript::Create() {
  Object& canvas = Canvas::Create("PermissionPanel", order::kPrivacyPanel);
  canvas.SetActive(false);
  return canvas.Add<WriteExternalRequestScript>();
}

WriteExternalRequestScript::WriteExternalRequestScript()
    : page_(AddBackdrop(GetObject(), palette::kBackground.dark)),
      body_(AddPanel(page_, "Body", {}, kBodySize, kBody)),
      title_(AddLabel(body_, {0, 480}, {950, 130}, {}, type::kValue.Sized(44).In(palette::kPale)).NoWrap()),
      description_(
          AddLabel(body_, {0, 20}, {900, 780}, {}, type::kBody.Sized(kDescriptionSize).In(palette::kPale))),
      yes_(AddButton(body_, "PermissionYes", {0, kButtonY}, {430, 140}, {}, palette::kGreen)),
      cancel_(AddButton(body_, "PermissionCancel", {-kButtonX, kButtonY}, {430, 140},
                        GetText("ConsentFormRefuse"), palette::kRaised.dark)),
      moreInfo_(AddLink(body_, "PermissionInfo", {0, -310}, 600, GetText("ConsentMoreInfo"),
                        [] { Platform::Get().device.OpenUrl(Platform::Get().settings.permissionInfoPage); })),
      cover_(AddBox(GetObject(), {}, {}, kCover, 0).GetObject().Stretch()),
      onSettings_(Data().curScene == SceneIndex::Settings) {
  Skin(*moreInfo_.FindAll<Label>().front(), palette::kBlue);
  yes_.SetTextSize(48).OnClick([this] { ButtonPressed(true); });
  cancel_.SetTextSize(48).OnClick([this] { ButtonPressed(false); });
  MakePressable(description_.GetObject(), [this] { GoToPrivacyStatement(); });
}

void WriteExternalRequestScript::SetAsConsentPanel(Answer consentCallback, bool inMainMenu) {
  Open(true, std::move(consentCallback));
  onMainMenu_ = inMainMenu;
  title_.text = GetText("ConsentFormTitle");
  description_.text = GetText("ConsentFormText");
  description_.style.size = kDescriptionSize;
  yes_.SetText(GetText("ConsentFormAccept"));
  AnalyticsManager::LogEvent(Event::Data_Privacy_Panel_Open,
                             {{EventProperty::On_Onboarding, OnOnboarding()}});

  if (!inMainMenu) return onSettings_ ? Reveal(0, kQuickFade) : Reveal(kSlowDelay, kSlowFade);
  page_.alpha = cover_.alpha = 0;
  tween::Fade(cover_, 1, kQuickFade).RealTime().Then([this] { Reveal(0, kQuickFade); });
}

void WriteExternalRequestScript::SetExternalPermissionPanel(PrivacyFlow& flow, bool loliOrLower,
                                                            Answer storageOnSettingsCallback) {
  Open(false, std::move(storageOnSettingsCallback));
  flow_ = flow;
  onLollipopOrLower_ = loliOrLower;
  StorageTexts texts = StorageTextsIn(onSettings_ ? Data().langVal : GetSystemLanguage(),
                                      Platform::Get().settings.privacyPage);
  title_.text = texts.heading;
  description_.text = std::move(texts.description);
  description_.style.size = texts.descriptionSize;
  yes_.SetText(std::string(texts.button));
  Reveal(kStorageFade, kStorageFade);
}

void WriteExternalRequestScript::Open(bool consentMode, Answer callback) {
  isConsentPanel_ = consentMode;
  callback_ = std::move(callback);
  pressedBtn_ = false;
  cancel_.GetObject().SetActive(consentMode);
  moreInfo_.SetActive(consentMode);
  yes_.GetObject().position.x = consentMode ? kButtonX : 0;
  body_.SetActive(false);
  cover_.alpha = 1;
  GetObject().SetActive(true);
  Time::SetScale(0);
}

void WriteExternalRequestScript::Reveal(float delay, float seconds) {
  page_.alpha = 1;
  body_.SetActive(true);
  tween::Fade(cover_, 0, seconds).Delay(delay).RealTime();
}

void WriteExternalRequestScript::ButtonPressed(bool accept) {
  AudioManager::AudioTouch();
  if (std::exchange(pressedBtn_, true)) return;
  tween::Cancel(cover_);
  tween::Fade(cover_, 1, kAnswerFade).RealTime().Then([this, accept] {
    Time::SetScale(1);
    GetObject().SetActive(false);
    isConsentPanel_ ? AnswerConsent(accept) : AnswerStorage(accept);
  });
}

void WriteExternalRequestScript::AnswerConsent(bool accept) {
  AnalyticsManager::LogEvent(
      Event::Data_Privacy_Panel_Action,
      {{EventProperty::On_Onboarding, OnOnboarding()}, {EventProperty::Consented, accept}});
  AnalyticsManager::SetUserProperty(UserProperty::Current_Consent, accept);
  callback_.CallOnce(accept);
}

void WriteExternalRequestScript::AnswerStorage(bool accept) {
  if (onLollipopOrLower_)
    flow_->DisclaimerClosedOnLollipopOrLower();
  else if (!onSettings_ || !callback_)
    flow_->UserWantsToGrantWriteExternal(accept);
  else
    callback_.CallOnce(accept);  // A desktop has no permission to withhold.
}

void WriteExternalRequestScript::GoToPrivacyStatement() const {
  if (!isConsentPanel_ && !onSettings_) Data().OpenPrivacyStatementInBrowser();
}

}  // namespace tavomi
