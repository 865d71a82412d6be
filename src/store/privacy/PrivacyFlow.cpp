#include "store/privacy/PrivacyFlow.h"

#include "core/PrefKeys.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"
#include "platform/Prefs.h"
#include "store/privacy/AgeGateHandler.h"
#include "store/privacy/WriteExternalRequestScript.h"

namespace tavomi {
namespace {

constexpr int kYes = 1, kNo = -1;

ConsentService& Consent() { return Platform::Get().consent; }

}  // namespace

bool PrivacyFlow::UserOver13() { return Prefs::GetInt(pref::kUserOver13) > 0; }

bool PrivacyFlow::PrivacyRequired() { return Prefs::GetInt(pref::kPrivacyRequired) == kYes; }

void PrivacyFlow::ShowPrivacyOptions() {
  Consent().ShowPrivacyOptionsForm([](const std::optional<std::string>& error) {
    if (error) return log::Warning("No privacy options: {}", *error);
    Prefs::SetInt(pref::kGdprConsent, Consent().CanRequestAds() ? kYes : kNo);
  });
}

void PrivacyFlow::Begin() {
  if (std::exchange(begun_, true)) return;
  if (Prefs::GetInt(pref::kUserOver13) != 0) return RequestConsent();

  AgeGateHandler& gate = AgeGateHandler::Create();
  gate.Answered.Connect(*this, [this](bool over13) { OnAgeAnswered(over13); });
  panel_ = gate.GetObject();
}

void PrivacyFlow::OnAgeAnswered(bool over13) {
  Prefs::SetInt(pref::kUserOver13, over13 ? kYes : kNo);
  if (!over13) {
    Prefs::SetInt(pref::kGdprConsent, kNo);
    Time::SetScale(1);
  }
  Prefs::Save();
  RequestConsent();
}

void PrivacyFlow::RequestConsent() {
  using Error = const std::optional<std::string>&;
  Consent().Update(!UserOver13(), Guarded(*this, [this](Error error) {
    if (error) return OnConsentAnswered(error);
    Consent().ShowFormIfRequired(Guarded(*this, [this](Error formError) { OnConsentAnswered(formError); }));
  }));
}

void PrivacyFlow::OnConsentAnswered(const std::optional<std::string>& error) {
  EndQuestions();
  if (error) return log::Warning("The consent service failed: {}", *error);

  if (Consent().PrivacyOptions() == PrivacyOptionsRequirement::Required)
    Prefs::SetInt(pref::kPrivacyRequired, kYes);
  GDPRBlocksAds_ = !Consent().CanRequestAds();
  if (!GDPRBlocksAds_) Settled.Emit();
}

void PrivacyFlow::OnExternalPermissionChecked(bool granted) {
  if (granted || Prefs::GetInt(pref::kAskedWritePerms) < 0) return Settle();
  askingPermissions_ = true;
  if (panel_) return;
  WriteExternalRequestScript& panel = WriteExternalRequestScript::Create();
  panel.SetExternalPermissionPanel(*this, /*loliOrLower=*/false);
  panel_ = panel.GetObject();
}

void PrivacyFlow::UserWantsToGrantWriteExternal(bool granted) {
  if (!granted) Prefs::SetInt(pref::kAskedWritePerms, kNo);
  Settle();
}

void PrivacyFlow::writeExternalStorageResponse(bool granted) {
  Prefs::SetInt(pref::kAskedWritePerms, granted ? kYes : kNo);
  Settle();
}

void PrivacyFlow::DisclaimerClosedOnLollipopOrLower() {
  Prefs::SetInt(pref::kShownDisclaimer, kYes);
  Settle();
}

void PrivacyFlow::OnUserConsentSelected(bool gaveConsent) {
  Prefs::SetInt(pref::kGdprConsent, gaveConsent ? kYes : kNo);
  Settle();
}

void PrivacyFlow::Settle() {
  EndQuestions();
  if (!GDPRBlocksAds_) Settled.Emit();
}

void PrivacyFlow::EndQuestions() {
  askingPermissions_ = false;
  if (panel_) panel_->Destroy();
}

}  // namespace tavomi
