#include "board/hud/LengthBanner.h"

#include "core/text/LangManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

struct Praise {
  std::string_view key;
  Color color;
  /// Scraps a second from each cone; 0 for no cones.
  float confettiRate;
};

constexpr Color kSilver = Color::Hex(0xc4d4d6);
constexpr int kShortestPraised = 5;
constexpr Praise kPraises[] = {
    {TextKey("WordLength1"), palette::kBlue, 0},  {TextKey("WordLength2"), palette::kBlue, 0},
    {TextKey("WordLength3"), kSilver, 25},        {TextKey("WordLength4"), kSilver, 25},
    {TextKey("WordLength5"), palette::kGold, 60}, {TextKey("WordLength6"), palette::kGold, 60},
};

constexpr Vec2 kSize{560, 120};

/// `side` is -1 for the left and 1 for the right.
Particles& AddCone(Object& banner, float side) {
  Object& cone = AddPicture(banner, {side * (kSize.x / 2 + 40), -10}, {110, 128}, "board/cone").GetObject();
  cone.rotation = -side * 35;
  Particles& confetti = AddConfetti(cone, {0, 40}, 0);
  confetti.style.speed = {250, 620};
  confetti.style.spread = 70;
  confetti.style.clock = Clock::Game;
  return confetti;
}

}  // namespace

LengthBanner::LengthBanner(Object& stage)
    : banner_(stage.AddChild("LengthBanner", {0, 600})),
      cones_{&AddCone(banner_, -1), &AddCone(banner_, 1)},
      slab_(AddSlab(banner_, {}, kSize, palette::kBlue, kFullyRound)),
      text_(AddLabel(slab_.Face(), {}, kSize - Vec2(70, 20), "",
                     type::kHeading.Sized(62).In(palette::kOnAccent))
                .NoWrap()) {
  banner_.scale = Vec2(0);
  banner_.SetActive(false);
}

void LengthBanner::Celebrate(int wordLength) {
  if (wordLength < kShortestPraised || show_.IsRunning()) return;
  const Praise& praise =
      kPraises[std::min<std::size_t>(wordLength - kShortestPraised, std::size(kPraises) - 1)];
  slab_.SetPaint(praise.color);
  text_.text = GetText(praise.key);
  show_ = Run(Show(praise.confettiRate));
}

Routine LengthBanner::Show(float confettiRate) {
  banner_.SetActive(true);
  tween::Scale(banner_, 1, 0.3f).With(Ease::OutBack);
  for (Particles* confetti : cones_) confetti->GetObject().Parent()->SetActive(confettiRate > 0);

  if (confettiRate > 0) {
    co_await Seconds(0.35f);
    for (Particles* confetti : cones_) {
      Object& cone = *confetti->GetObject().Parent();
      tween::Rotate(cone, cone.rotation + std::copysign(20.f, cone.position.x), 0.15f).PingPong(2);
      confetti->style.rate = confettiRate;
      confetti->style.duration = 1;
      confetti->Play();
    }
  }
  co_await Seconds(1.5f);
  tween::Scale(banner_, 0, 0.3f).With(Ease::InBack);
  co_await Seconds(0.35f);
  banner_.SetActive(false);
  co_await NextFrame();
}

}  // namespace tavomi
