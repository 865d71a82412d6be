/*
 * Plays the tier-up celebration on an object that is inactive between runs. Each signal rebuilds
 * the medallions and starts one routine, which opens the emblem and the banner, turns the wheel,
 * sparkles, closes, and deactivates the object before it emits Finished. The waits, tweens and
 * sparkles run on real time, because SkillRating may set the time scale to 0 meanwhile and a step
 * on game time would then stall.
 */
#include "match/tiers/TierAnimHandler.h"

#include "board/hud/DrawOrders.h"
#include "core/audio/AudioManager.h"
#include "core/profile/Progression.h"
#include "engine/audio/Clip.h"
#include "engine/draw/Particles.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kTierUpAudio{"tiers/tier-up"};
constexpr Vec2 kEmblemPlace{0, 250};
constexpr Vec2 kMedallionSize{420, 420};
/// The medallions sit on the rim of an unseen wheel of this radius.
constexpr float kWheelRadius = 620;
constexpr float kSwapSeconds = 0.4f;
/// How far the dark sheet reaches beyond the stage, to fill any screen.
constexpr float kBleed = 400;

// The wheel of medallions is added under this object, so scaling the emblem in Open and Close
// scales them with it.
Object& AddEmblem(Object& parent) {
  Object& emblem = parent.AddChild("Emblem", kEmblemPlace);
  Object& rays = AddIcon(emblem, {}, 1040, "tiers/rays", kGoldCoinColor.WithAlpha(0.22f)).GetObject();
  tween::Rotate(rays, -360, 24).Loop().RealTime();
  AddBox(emblem, {}, Vec2(500), palette::kOnAccent, kFullyRound);
  for (const float side : {-1.f, 1.f}) {
    // One picture serves both sides: the right one is mirrored.
    AddPicture(emblem, {side * 205, -30}, {300, 560}, "tiers/laurel").flipX = side > 0;
  }
  return emblem;
}

Object& AddBanner(Object& parent) {
  Object& banner = parent.AddChild("Banner", kEmblemPlace - Vec2(0, 370));
  Object& tab = AddBox(banner, {0, -95}, {580, 130}, palette::kOnAccent).GetObject();
  AddLabel(tab, {0, -20}, {530, 70}, GetText("TierUpBannerTxt"), type::kValue.In(palette::kPale));
  AddPicture(banner, {}, {940, 190}, "tiers/banner");
  return banner;
}

/// `rotation` is its place on the wheel; 0 is at the top.
Object& AddMedallion(Object& wheel, int tier, float rotation) {
  // A rotation of 0 gives (0, 620), which cancels the wheel's own offset of -620 and lands in the
  // middle of the emblem. One of -90 lies out to the right at (620, 0), tilted so that a quarter
  // turn of the wheel brings it to the top upright.
  Object& medallion = wheel.AddChild("Medallion", Direction(90 + rotation) * kWheelRadius, kMedallionSize);
  medallion.rotation = rotation;
  medallion.Add<Image>(Sprite(fmt::format("tiers/medallion-{}", tier)), kGoldCoinColor);
  AddLabel(medallion, {}, Vec2(230), std::to_string(tier), type::kHuge.Sized(150).In(palette::kOnAccent));
  return medallion;
}

}  // namespace

TierAnimHandler& TierAnimHandler::Create(Object& stage) {
  Object& root = AddBlocker(stage, "TierUp").Stretch(Vec2(-kBleed));
  root.order = order::kPopups;
  root.SetActive(false);
  return root.Add<TierAnimHandler>();
}

// Members are initialised in the order the header declares them: emblem_ must stay ahead of
// lvlRotate_, and banner_ ahead of bannerCenterTxt_, since the later ones are built inside the
// earlier.
TierAnimHandler::TierAnimHandler()
    : backPanel_(AddDimmer(GetObject(), "BackPanel")),
      emblem_(AddEmblem(GetObject())),
      lvlRotate_(emblem_.AddChild("LvlRotate", {0, -kWheelRadius})),
      banner_(AddBanner(GetObject())),
      bannerCenterTxt_(AddLabel(banner_, {0, 22}, {640, 120}, "", type::kTitle.In(palette::kOnAccent))) {}

void TierAnimHandler::AnimTierSignal(int tier, bool darken) {
  bannerCenterTxt_.text = GetText(fmt::format("Tier{}Txt", tier));
  lvlRotate_.DestroyChildren();
  // Takes back the quarter turn of the previous run, which would put the new medallions in the
  // wrong places.
  lvlRotate_.rotation = 0;
  // Tier 1 has no medallion to replace, so SwapMedallions tests lvlFrom_ before fading it.
  if (tier > 1) lvlFrom_ = AddMedallion(lvlRotate_, tier - 1, 0);
  lvlTo_ = AddMedallion(lvlRotate_, tier, -90);
  lvlTo_->alpha = 0;

  AudioManager::PlaySingle(kTierUpAudio);
  GetObject().SetActive(true);
  Run(StartAnimTier(darken));
}

// In seconds from the start: the swap comes at 1, the shine at 1.8, the closing at 2.8, the dark
// sheet goes at 3.3, and Finished follows at 3.8.
Routine TierAnimHandler::StartAnimTier(bool darken) {
  if (darken) backPanel_.Show(0.5f, 0.1f);
  Open();
  co_await RealSeconds(1);
  SwapMedallions();
  co_await RealSeconds(0.8f);
  Shine();
  co_await RealSeconds(1);
  Close();
  co_await RealSeconds(0.5f);
  backPanel_.Hide(0.1f);
  co_await RealSeconds(0.5f);
  GetObject().SetActive(false);
  Finished.Emit();
}

void TierAnimHandler::Open() {
  emblem_.scale = Vec2(0);
  banner_.scale = {0, 1};
  tween::Scale(emblem_, 1, 0.5f).With(Ease::OutBack).RealTime();
  tween::ScaleX(banner_, 1, 0.4f).Delay(0.3f).With(Ease::OutBack).RealTime();
}

void TierAnimHandler::SwapMedallions() {
  tween::Rotate(lvlRotate_, 90, kSwapSeconds).With(Ease::InOutBack).RealTime();
  if (lvlFrom_) tween::Fade(*lvlFrom_, 0, kSwapSeconds).With(Ease::InOutQuint).RealTime();
  tween::Fade(*lvlTo_, 1, kSwapSeconds).With(Ease::InOutQuint).RealTime();
}

void TierAnimHandler::Shine() {
  constexpr float kSeconds = 0.5f;
  tween::Scale(*lvlTo_, 1.1f, kSeconds / 2).With(Ease::OutQuad).PingPong(2).RealTime();
  // The sparkles hang on the new medallion, so the next run clears them away with it.
  lvlTo_->AddChild("FaceShine")
      .Add<Particles>(ParticleStyle{.sprite = "effects/sparkle",
                                    .burst = 12,
                                    .radius = 200,
                                    .speed = {450, 800},
                                    .drag = 4,
                                    .life = {kSeconds * 0.7f, kSeconds},
                                    .size = {60, 130},
                                    .spin = {40, 160},
                                    .endScale = 0.2f,
                                    .attached = true,
                                    .clock = Clock::Real});
}

// The emblem ends last, at 0.1 + 0.4 = 0.5 s, which is just the wait that follows in
// StartAnimTier.
void TierAnimHandler::Close() {
  tween::ScaleX(banner_, 0, 0.3f).With(Ease::InBack).RealTime();
  tween::Scale(emblem_, 0, 0.4f).Delay(0.1f).With(Ease::InBack).RealTime();
}

}  // namespace tavomi
