/*
 * Builds a banner hidden at scale zero and, after a delay, fans the badges out on it, adds the
 * texts and lets it pop up. Badges and background are scaled separately with a small lag, and
 * dismissal plays their order backwards. `isSingle_`, set when the animation starts, picks
 * wording, order and confetti.
 */
#include "match/result/GameOverBadgeUnlock.h"

#include "core/audio/AudioManager.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kUnlock{"result/unlock"};
constexpr std::size_t kMostShown = 3;
constexpr float kDelay = 3;
constexpr float kAnimTime = 0.3f;
/// Between the badges' and the background's movement.
constexpr float kLag = 0.1f;

constexpr Vec2 kSize{940, 156};
constexpr float kMargin = 30;
constexpr float kFanStep = 80;

}  // namespace

GameOverBadgeUnlock::GameOverBadgeUnlock(Object& parent, Vec2 position)
    : banner_(parent.AddChild("BadgeUnlock", position)),
      bg_(AddBox(banner_, {}, kSize, palette::kPanel, kPanelRadius).GetObject()),
      badgesHolder_(banner_.AddChild("Badges", {kMargin + (kBadgeSize - kSize.x) / 2, 0})) {
  bg_.scale = badgesHolder_.scale = Vec2(0);
  banner_.SetActive(false);
}

void GameOverBadgeUnlock::BadgesToShow(std::vector<BadgeId> badges) {
  // Keeps the first three and drops the rest.
  if (badges.size() > kMostShown) badges.resize(kMostShown);
  if (!badges.empty()) Run(StartAnim(std::move(badges)));
}

// Takes the badges by value, so that they survive the waits inside the routine.
Routine GameOverBadgeUnlock::StartAnim(std::vector<BadgeId> badges) {
  co_await Seconds(kDelay);
  isSingle_ = badges.size() == 1;
  // The first lies on top, and fans out furthest.
  float fannedX = 0;
  // Goes backwards so that the first badge is added last. Three badges end up at 160, 80 and 0,
  // and the loop leaves `fannedX` at 240, one step too far, which is taken off again for the width
  // below.
  for (auto badge = badges.rbegin(); badge != badges.rend(); ++badge, fannedX += kFanStep) {
    Object& icon = AddBadgeIcon(badgesHolder_, {}, *badge).GetObject();
    tween::MoveX(icon, fannedX, kAnimTime).With(Ease::InOutQuad).Delay(0.5f);
  }
  AddTexts(fannedX - kFanStep + kBadgeSize);

  banner_.SetActive(true);
  AudioManager::PlaySingle(kUnlock);
  // A single badge comes before its background; a fan comes after it.
  tween::Scale(badgesHolder_, 1, kAnimTime).With(Ease::OutBack).Delay(isSingle_ ? 0 : kLag);
  tween::Scale(bg_, 1, kAnimTime).With(Ease::OutBack).Delay(isSingle_ ? kLag : 0);
  co_await Seconds(0.3f);
  AddConfetti(banner_, badgesHolder_.position, isSingle_ ? 30 : 45).Play();
  co_await Seconds(0.4f);
  canDismiss_ = true;
}

void GameOverBadgeUnlock::AddTexts(float badgesWidth) {
  // Three margins: left of the badges, between them and the texts, and right of the texts. `x`
  // then puts the right edge of the texts 30 inside the background's.
  const float width = kSize.x - badgesWidth - 3 * kMargin;
  const float x = (kSize.x - width) / 2 - kMargin;
  AddLabel(bg_, {x, 26}, {width, 66},
           isSingle_ ? GetText("BadgeUnlockedTitle") : GetText("BadgesUnlockedTitle"),
           type::kValue.In(palette::kGoldText).Left());
  AddLabel(bg_, {x, -30}, {width, 50},
           isSingle_ ? GetText("BadgeUnlockedDesc") : GetText("BadgesUnlockedDesc"), type::kCaption.Left());
}

void GameOverBadgeUnlock::BannerTouched() {
  // Touches count only once the banner has fully arrived, and only the first of them.
  if (!std::exchange(canDismiss_, false)) return;
  tween::Scale(isSingle_ ? bg_ : badgesHolder_, 0, kAnimTime).With(Ease::InBack);
  tween::Scale(isSingle_ ? badgesHolder_ : bg_, 0, kAnimTime)
      .With(Ease::InBack)
      .Delay(kLag)
      .Then(*this, [this] { banner_.SetActive(false); });
}

}  // namespace tavomi
