/*
 * Shows a popup that asks before data are wiped. The component sits on the dimmed background and
 * moves the popup, a separate object on the same canvas. The keep button, a tap on the background
 * and the signal of a finished wipe all lead to Close, which starts the Deactivate routine. isOut_
 * stays true until that routine ends, so Open does nothing meanwhile.
 */
#include "menus/settings/ResetPopup.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/profile/ResetWebData.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kDimAlpha = 0.4f;
constexpr Vec2 kPopupSize{920, 660};

}  // namespace

SettingsPopupBlocker& SettingsPopupBlocker::Create(Object& canvas) {
  Dimmer& background = AddDimmer(canvas, "PopupBlock");
  Object& popup = AddPanel(canvas, "ResetPopup", {0, kHiddenY}, kPopupSize);
  popup.SetActive(false);
  AddTitlePill(popup, GetText("WipeDataTitle"), palette::kRed);
  Label& desc = AddLabel(popup, {0, 90}, {800, 300}, GetText("WipeDataDesc"));

  auto& blocker = background.GetObject().Add<SettingsPopupBlocker>(background, popup, desc);
  Button& wipe =
      AddButton(popup, "WipeDataBtn", {200, -210}, {380, 150}, GetText("WipeDataBtn"), palette::kRed);
  // ResetWebData on the button reports the wipe through this signal; the blocker only hears of it
  // and then closes.
  wipe.GetObject().Add<ResetWebData>().WipedData.Connect(blocker, [&blocker] { blocker.WipedData(); });
  AddButton(popup, "KeepDataBtn", {-200, -210}, {380, 150}, GetText("KeepDataBtn")).OnClick([&blocker] {
    AudioManager::AudioTouch();
    blocker.AndroidBack();
  });
  background.OnClick([&blocker] { blocker.AndroidBack(); });
  return blocker;
}

SettingsPopupBlocker::SettingsPopupBlocker(Dimmer& background, Object& popup, Label& desc)
    : background_(background), popup_(popup), desc_(desc), descY_(desc.GetObject().position.y) {}

void SettingsPopupBlocker::Open() {
  if (isOut_) return;
  isOut_ = true;
  AudioManager::PopupIn();
  background_.Show(kDimAlpha, 0.2f);
  popup_.SetActive(true);
  tween::MoveY(popup_, kShownY, 0.4f).With(Ease::OutCubic);
}

void SettingsPopupBlocker::WipedData() { Close(true); }

void SettingsPopupBlocker::Close(bool wipe) {
  // A second tap during the closing is dropped, so Wipe keeps its value for the event that
  // Deactivate logs near its end.
  if (!isOut_ || closing_.IsRunning()) return;
  Wipe = wipe;
  closing_ = Run(Deactivate());
}

Routine SettingsPopupBlocker::Deactivate() {
  Object& desc = desc_.GetObject();
  if (Wipe) {
    tween::MoveY(desc, descY_ - 200, 0.2f).With(Ease::OutQuad);
    co_await Seconds(0.2f);
    // The text changes at the low point of a dip of 200 and then rests for 1 s. With a wipe the
    // closing takes 0.2 + 1.2 + 0.4 = 1.8 s, without one 0.4 s.
    desc_.text = GetText("WipedDataMsj");
    tween::MoveY(desc, descY_, 0.2f).With(Ease::OutQuad);
    co_await Seconds(0.2f + 1);
  }
  // Faded, not hidden: hiding the background would end this.
  background_.Show(0, 0.2f);
  // The pop is heard as the popup starts to fall, and the closing ends as it is gone.
  tween::MoveY(popup_, kHiddenY, 0.4f).With(Ease::InQuint);
  co_await Seconds(0.1f);
  AudioManager::PopupOut();
  co_await Seconds(0.3f);

  AnalyticsManager::LogEvent(Event::Reset_Data_Confirm_Panel,
                             {{EventProperty::Action, Wipe ? ActionType::Wipe_Data : ActionType::Dismiss}});
  isOut_ = false;
  // Puts the question back for the next opening, since a wipe replaced it.
  desc_.text = GetText("WipeDataDesc");
  popup_.SetActive(false);
  background_.GetObject().SetActive(false);
}

}  // namespace tavomi
