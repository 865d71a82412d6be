#include "store/privacy/AgeGateHandler.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/draw/Canvas.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"
#include "store/StoreWidgets.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kRevealDelay = 0.4f, kRevealSeconds = 0.35f, kCoverSeconds = 0.25f;
constexpr float kTallCanvasMatch = 0.21f;

}  // namespace

AgeGateHandler& AgeGateHandler::Create() {
  const BuildScope building;
  const ScreenFit& screen = Data().screen;
  const float match = screen.IsTallRatio() ? screen.AspectNormalized(kTallCanvasMatch, 1) : 0;
  return Canvas::Create("AgeGate", order::kPrivacyPanel, match).Add<AgeGateHandler>();
}

AgeGateHandler::AgeGateHandler() : cover_(BuildQuestion()) {}

Object& AgeGateHandler::BuildQuestion() {
  Object& page = AddBackdrop(GetObject(), palette::kBackground);
  AddPicture(page, {0, 440}, {420, 420}, "store/cake");
  AddLabel(page, {0, 120}, {900, 120}, GetText("AgeGateTitle"), type::kTitle);
  AddLabel(page, {0, -30}, {820, 150}, GetText("AgeGateText"), type::kQuiet);
  // The two answers look alike, so that neither seems to be the wanted one.
  AddButton(page, "Under13", {0, -250}, {780, 160}, GetText("AgeGateUnder"), palette::kBlue).OnClick([this] {
    Answer(false);
  });
  AddButton(page, "Over13", {0, -440}, {780, 160}, GetText("AgeGateOver"), palette::kBlue).OnClick([this] {
    Answer(true);
  });
  AddLink(page, "AgeGatePrivacy", {0, -650}, 780, GetText("PrivacyPolicyLink"),
          [this] { OpenPrivacyDocument(); });
  return AddBackdrop(GetObject(), palette::kBackground);
}

void AgeGateHandler::OnCreate() {
  Time::SetScale(0);
  // The answers take presses under the cover too, and only click until it has gone.
  cover_.touchable = false;
  tween::Fade(cover_, 0, kRevealSeconds).Delay(kRevealDelay).RealTime().Then([this] { canInteract_ = true; });
}

void AgeGateHandler::OnDestroy() { Time::SetScale(1); }

void AgeGateHandler::Answer(bool over13) {
  AudioManager::AudioTouch();
  if (!std::exchange(canInteract_, false)) return;
  tween::Fade(cover_, 1, kCoverSeconds).RealTime().Then([this, over13] { Answered.Emit(over13); });
}

void AgeGateHandler::OpenPrivacyDocument() const {
  AudioManager::AudioTouch();
  Platform& platform = Platform::Get();
  if (canInteract_) platform.device.OpenUrl(platform.settings.ageGatePrivacyPage);
}

}  // namespace tavomi
