#include "core/profile/ResetWebData.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

constexpr char kWiping[] = "Wiping";
constexpr float kWipingSeconds = 1.6f;

}  // namespace

ResetWebData::ResetWebData() {
  TouchableOf(GetObject()).Click.Connect(*this, [this](const Pointer&) { OnTap(); });
}

void ResetWebData::OnTap() {
  if (IsPending(kWiping)) return;
  // A delayed call, unlike a routine, still ends when the popup is hidden meanwhile.
  After(kWiping, kWipingSeconds, [] {});
  AudioManager::AudioTouch();
  Data().saveFile.WipeDataWeb();
  WipedData.Emit();
}

}  // namespace tavomi
