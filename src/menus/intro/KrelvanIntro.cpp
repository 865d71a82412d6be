#include "menus/intro/KrelvanIntro.h"

#include "board/rules/Shake.h"
#include "board/tiles/TileEffects.h"
#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Scenes.h"
#include "online/services/GameServicesLink.h"
#include "platform/Prefs.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kBombTick{"intro/tick"};
constexpr Clip kBombBoom{"intro/boom"};
constexpr Sprite kBlackBomb = "intro/bomb";
constexpr Sprite kRedBomb = "intro/bomb-lit";
constexpr Sprite kKrelvanIso = "intro/mark";

constexpr int kTicks = 3;
constexpr float kRestScale = 0.8f;

// In world units, so that the camera's shake moves them.
constexpr Vec2 kBombPosition{0, 0.6f};

Object& AddWordmark(Object& parent) {
  Label& name = parent.AddChild("Logo", {0, -1.15f}, {5, 1})
                    .Add<Label>("KRELVAN", 0.62f, palette::kText.Now(), kFontHeavy);
  name.style.letterSpacing = 0.16f;
  return name.GetObject();
}

void Burst() {
  Object& blast = effects::Brief("Exp", kBombPosition, 1.2f);
  effects::Bloom(blast, "effects/impact", kWhite, 5, 0.4f);
  blast.Add<Particles>(ParticleStyle{.sprite = "effects/shard",
                                     .colors = {palette::kAmber, palette::kGold, palette::kRed},
                                     .burst = 28,
                                     .radius = 0.6f,
                                     .speed = {3, 8},
                                     .gravity = 5,
                                     .drag = 2,
                                     .life = {0.5f, 0.9f},
                                     .size = {0.14f, 0.3f},
                                     .spin = {100, 500}});
}

}  // namespace

void BuildIntroScene() {
  AudioManager::Start();
  CreateScreen();
  Object::Create("KrelvanIntro").Add<KrelvanIntro>();
}

KrelvanIntro::KrelvanIntro()
    : logo_(AddWordmark(GetObject())),
      bomb_(GetObject().AddChild("Bomb", kBombPosition, Vec2(2.2f)).Add<Image>(kBlackBomb)),
      letter_(bomb_.GetObject()
                  .AddChild("Letter", {-0.04f, -0.08f}, Vec2(2))
                  .Add<Label>("K", 1.1f, palette::kPale, kFontHeavy)
                  .GetObject()) {
  bomb_.GetObject().scale = Vec2(kRestScale);
  GetObject().alpha = 0;
}

Routine KrelvanIntro::Play() {
  const bool isFirstSession = !Prefs::HasKey(pref::kFirstRun);
  if (isFirstSession) Data().saveFile.FirstTimeRun();
  co_await Seconds(0.2f);
  tween::Fade(GetObject(), 1, 0.7f).With(Ease::InCubic);
  co_await Seconds(0.8f);

  float period = 0.4f;
  for (int tick = 0; tick <= kTicks; ++tick) {
    period *= 0.7f;
    co_await Seconds(period);
    if (tick < kTicks) co_await Tick(period);
  }
  co_await Explode();

  co_await Seconds(0.1f);
  AttemptSignin();
  co_await Seconds(0.1f);
  Scenes::Get().Load(isFirstSession ? "Tutorial" : "titlescreen");
}

void KrelvanIntro::AttemptSignin() {
  // Asked once with the dialog; later starts never show it, even when it was refused.
  GameServicesLink& services = GameServicesLink::Instance();
  if (Prefs::HasKey(pref::kFirstSignIn)) return services.TrySilentSignIn();
  Prefs::SetInt(pref::kFirstSignIn, 1);
  services.SocialSignIn({});
}

Routine KrelvanIntro::Tick(float period) {
  constexpr float kSpriteLag = 0.03f;
  AudioManager::PlaySingle(kBombTick);
  After(kSpriteLag, [this] { bomb_.SetSprite(kRedBomb); });
  tween::Scale(bomb_.GetObject(), 0.9f, period / 2).With(Ease::OutCubic);
  co_await Seconds(period / 2);
  tween::Scale(bomb_.GetObject(), kRestScale, period / 2);
  After(kSpriteLag, [this] { bomb_.SetSprite(kBlackBomb); });
}

Routine KrelvanIntro::Explode() {
  Object& bomb = bomb_.GetObject();
  Burst();
  tween::Scale(bomb, 1, 0.1f).With(Ease::OutCubic);
  co_await Seconds(0.1f);
  AudioManager::PlaySingle(kBombBoom);
  tween::Scale(bomb, 0.2f, 0.1f).With(Ease::OutCubic);
  co_await Seconds(0.1f);

  letter_.SetActive(false);
  Run(Shake(0.2f));
  bomb_.SetSprite(kKrelvanIso);
  tween::Scale(bomb, 1, 0.1f);
  tween::Fade(logo_, 0, 0.2f).Delay(1);
  tween::Fade(bomb, 0, 0.2f).Delay(1);
  co_await Seconds(1.2f);
}

Routine KrelvanIntro::Shake(float duration) {
  constexpr float kMagnitude = 0.26f * 0.9f;
  Camera& camera = Camera::Main();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    camera.shakeOffset = ShakeOffset(kMagnitude, elapsed / duration);
    camera.shakeRoll = camera.shakeOffset.x * 10;
    co_await NextFrame();
  }
  camera.shakeOffset = {};
  camera.shakeRoll = 0;
}

}  // namespace tavomi
