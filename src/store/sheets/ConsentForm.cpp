/*
 * Builds a form that asks for consent and hands the answer to the consent service. Both buttons,
 * and the back key where it is allowed, go through Close, which plays the touch sound, removes the
 * form and reports the answer. The earlier answer, if there is one, decides the footnote and
 * whether the form can be left without a new choice.
 */
#include "store/sheets/ConsentForm.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kFadeSeconds = 0.25f;

void Close(Object& canvas, bool accepted) {
  AudioManager::AudioTouch();
  canvas.Destroy();
  Platform::Get().consent.CloseForm(accepted);
}

std::string Footnote(std::optional<bool> accepted) {
  if (!accepted) return GetText("ConsentFormLater");
  return *accepted ? GetText("ConsentFormAccepted") : GetText("ConsentFormRefused");
}

}  // namespace

void ShowConsentForm(std::optional<bool> accepted) {
  const BuildScope building;
  Object& canvas = CreateServiceCanvas("ConsentForm", [accepted](Object& self) {
    // Without an earlier answer there is nothing to fall back on, so the back key is ignored. With
    // one, that same answer is reported again.
    if (accepted) Close(self, *accepted);
  });
  Object& form = AddPanel(AddBackdrop(canvas, palette::kBackground), "Form", {}, {940, 1500});
  AddPicture(form, {0, 540}, {280, 280}, "store/privacy");
  AddLabel(form, {0, 320}, {840, 110}, GetText("ConsentFormTitle"), type::kTitle.Sized(70));
  AddLabel(form, {0, 20}, {820, 460}, GetText("ConsentFormText"), type::kBody.Sized(40));
  AddLabel(form, {0, -290}, {820, 120}, Footnote(accepted), type::kCaption);
  AddLink(form, "ConsentPrivacy", {0, -420}, 820, GetText("PrivacyPolicyLink"),
          [] { Data().OpenPrivacyStatementInBrowser(); });
  AddButton(form, "RefuseConsent", {-215, -600}, {400, 150}, GetText("ConsentFormRefuse"), palette::kBlue)
      .OnClick([&canvas] { Close(canvas, false); });
  AddButton(form, "AcceptConsent", {215, -600}, {400, 150}, GetText("ConsentFormAccept"), palette::kBlue)
      .OnClick([&canvas] { Close(canvas, true); });

  // Fades in by real time, so that the form also appears while game time is stopped.
  form.alpha = 0;
  tween::Fade(form, 1, kFadeSeconds).RealTime();
}

}  // namespace tavomi
