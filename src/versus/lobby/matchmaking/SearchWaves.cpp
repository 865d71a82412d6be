/*
 * Fades three waves in and out one after another between two phones, then mirrors them for the
 * answer. The cycle length is worked out from the same constants that time the single waves, so
 * these have to change together.
 */
#include "versus/lobby/matchmaking/SearchWaves.h"

#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kWaves = 3;
constexpr float kFadeSeconds = 0.5f, kHoldSeconds = 0.35f, kOffsetSeconds = 0.2f;

/// Its object's children are the waves.
class SearchWaves final : public Component {
 public:
  void OnEnable() override { Run(Call()); }

 private:
  Routine Call() {
    // Flipping the scale mirrors the waves alone, since the phones are siblings of this object and
    // not its children.
    for (GetObject().scale.x = 1;; GetObject().scale.x *= -1) {
      float offset = 0;
      for (Object* wave : GetObject().Children())
        AnimWave(*wave, std::exchange(offset, offset + kOffsetSeconds));
      // Two offsets, two fades and a hold make 0.4 + 1 + 0.35 = 1.75 seconds, just when the last
      // wave has faded, so the flip is not seen.
      co_await Seconds((kWaves - 1) * kOffsetSeconds + 2 * kFadeSeconds + kHoldSeconds);
    }
  }

  static void AnimWave(Object& wave, float offset) {
    // Enabling the object again may find a wave half faded, so each starts from a stopped tween
    // and zero alpha.
    tween::Cancel(wave);
    wave.alpha = 0;
    tween::Fade(wave, 1, kFadeSeconds).Delay(offset).Then([&wave] {
      tween::Fade(wave, 0, kFadeSeconds).Delay(kHoldSeconds);
    });
  }
};

}  // namespace

Object& AddSearchWaves(Object& parent, Vec2 position) {
  Object& group = parent.AddChild("PhonesAnimGroup", position);
  group.SetActive(false);
  AddPicture(group, {-250, 0}, {150, 230}, "lobby/phone-me").GetObject().rotation = 8;
  AddPicture(group, {250, 0}, {150, 230}, "lobby/phone-stranger").GetObject().rotation = -8;
  Object& waves = group.AddChild("Waves");
  for (int i = 0; i < kWaves; ++i) {
    const auto step = static_cast<float>(i);
    AddIcon(waves, {-70 + 66 * step, 0}, 90 + 50 * step, "lobby/wave", palette::kBlueText);
  }
  waves.Add<SearchWaves>();
  return group;
}

}  // namespace tavomi
