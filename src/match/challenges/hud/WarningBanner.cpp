/*
 * Builds two kinds of banner and plays their drop, pause and return. Each starts inactive at a
 * height the top panel covers, and the active flag doubles as the sign that a showing is under
 * way.
 */
#include "match/challenges/hud/WarningBanner.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "match/challenges/hud/ChallengeHud.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kWarning{"challenges/warning"};
constexpr std::array<float, kLanguageCount> kRepeatedWidths{580, 580, 475, 580, 780, 580, 580};
/// A longer banner grows to the left, clear of the strikes.
constexpr float kUsualWidth = 580;

}  // namespace

WarningBanner::WarningBanner(Object& banner) : banner_(banner) {
  banner_.position.y = ChallengeHud::kHiddenY;
  banner_.SetActive(false);
}

WarningBanner WarningBanner::RepeatedWord(Object& band) {
  const float width = kRepeatedWidths[LanguageIndex(Data().langVal)];
  // A width of 780 moves the centre to -100, which keeps the right end at 290, as for 580. A
  // narrower one stays centred.
  Slab& slab = AddSlab(band, {std::min(0.f, (kUsualWidth - width) / 2), 0}, {width, ChallengeHud::kBarHeight},
                       palette::kRed);
  AddLabel(slab.Face(), {}, {width - 60, 90}, GetText("NoRepeatConditionBarTxt"), type::kHeading.In(kWhite))
      .NoWrap();
  return WarningBanner(slab.GetObject());
}

WarningBanner WarningBanner::ExtraBomb(Object& band) {
  Slab& slab = AddSlab(band, {}, {360, ChallengeHud::kBarHeight}, Color::Bytes(255, 178, 67));
  Object& chip = AddBox(slab.Face(), {-62, 0}, {190, 84}, palette::kOnAccent, 22).GetObject();
  AddLabel(chip, {}, {180, 100}, "+ 1", type::kHeading.Sized(70).In(kWhite)).NoWrap();
  AddPicture(slab.Face(), {104, 0}, Vec2(88), challenge_art::kBomb);
  return WarningBanner(slab.GetObject());
}

void WarningBanner::ShowRepeatedWarning() const {
  // A showing lasts 0.3 + 1 + 0.3 = 1.6 seconds, and calls in that time are dropped, sound
  // included.
  if (banner_.IsActive()) return;
  banner_.SetActive(true);
  AudioManager::PlaySingle(kWarning);
  // The steps hold the banner object and not this, since a WarningBanner is handed out by value.
  tween::MoveY(banner_, 0, 0.3f).With(Ease::OutCirc).Then([&banner = banner_] {
    tween::MoveY(banner, ChallengeHud::kHiddenY, 0.3f).With(Ease::InCirc).Delay(1).Then([&banner] {
      banner.SetActive(false);
    });
  });
}

}  // namespace tavomi
