/*
 * Decides when a slot may be used and takes it through use, cooldown and reminder. A tap passes
 * the guards in `badgeClickUp` and reaches `Use`, which makes the slot unready and starts the
 * badge. `ReviveBadge` starts the cooldown, at once or later from the effect itself, and
 * `CoolDown` ends by making the slot ready again. `selectable_` carries that state, while the
 * fists stay selectable and toggle `confirmUse_` instead.
 */
#include "badges/badgeSelectionController.h"

#include "badges/MatchBadges.h"
#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "core/badges/Catalogue.h"
#include "core/text/LangManager.h"
#include "engine/draw/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Touchable.h"

namespace tavomi {
namespace {

constexpr Clip kBadgeUsed{"badges/used"};
constexpr Clip kBadgeUp{"badges/up"};

constexpr char kTapLock[] = "CanPressAgain";
constexpr char kReminder[] = "SelectableReminder";
constexpr float kTapLockSeconds = 0.5f;
constexpr float kReminderTime = 15;
constexpr float kCoolingShade = 0.4f;
constexpr float kSpentShade = 0.6f;

bool IsVehicle(BadgeId badge) {
  return badge == BadgeId::Tank || badge == BadgeId::BouncingBall || badge == BadgeId::Pinball;
}

}  // namespace

badgeSelectionController::badgeSelectionController(MatchBadges& badges, BadgeSlot& slot)
    : badges_(badges), game_(badges.game), slot_(slot) {
  TouchableOf(slot.GetObject()).Click.Connect(*this, [this](const Pointer&) { badgeClickUp(); });
}

void badgeSelectionController::GameStarted(int SlotNum) {
  if (!IsBadge(slot_.Badge())) return;
  selectable_ = true;
  // The reminders are staggered along the bar: slot 0 hops after 15 seconds, slot 3 after 15.3.
  // Passive badges get none, as `IsBlocked` refuses their taps.
  if (!IsPassive(slot_.Badge())) RemindAfter(kReminderTime + static_cast<float>(SlotNum) * 0.1f);
}

void badgeSelectionController::badgeClickUp() {
  const MatchState& state = game_.state;
  if (!slot_.look.MyImg.GetSprite() || IsPending(kTapLock) || state.GameOver) return;
  // The empty timer is the lock: while it is pending, further taps are dropped. It is set before
  // the other checks, so a refused tap holds the slot for half a second too.
  After(kTapLock, kTapLockSeconds, [] {});

  if (state.DoneB && !game_.badgeState.badgesAreSelectable) return;
  if (state.onTrapTuto) return game_.hud.Blob.PopScale();
  if (!state.GameHasStarted) return TapInLoadout();
  if (selectable_ && !IsBlocked()) Use();
}

void badgeSelectionController::TapInLoadout() const {
  if (game_.versus->Betting()) return;
  AudioManager::AudioTouch();
  if (slot_.look.Locked()) return badges_.bar.LockedSlotTapped.Emit();
  badges_.bar.EquippedSlotTapped.Emit(slot_.Badge());
}

// These reasons lie outside the slot, so a ready badge can still be refused, for instance a tank
// while a lucky roll has asked for one.
bool badgeSelectionController::IsBlocked() const {
  const BadgeId badge = slot_.Badge();
  return IsPassive(badge) || (IsVehicle(badge) && badges_.vehicle.IsTaken()) ||
         (badge == BadgeId::Shield && game_.badgeState.Shielded);
}

void badgeSelectionController::Use() {
  const BadgeId badge = slot_.Badge();
  if (badge == BadgeId::Punch || badge == BadgeId::Knuckles) return TogglePunch();

  if (badge == BadgeId::Wildcard) AudioManager::PlaySingle(kBadgeUsed);
  // Must come before the effect. `RandomB` may start the cooldown from inside `StartBehavior`, and
  // `MakeUnready` would stop it again.
  MakeUnready(kCoolingShade);
  slot_.behavior.StartBehavior();

  // These cool down when the word is sent, when the shot is fired, and as the roll decides.
  if (badge == BadgeId::Wildcard || IsVehicle(badge) || badge == BadgeId::GetLucky) return;
  ReviveBadge(badge == BadgeId::Shield ? kShieldWait : kPlainWait);
}

void badgeSelectionController::TogglePunch() {
  AudioManager::PlaySingle(kBadgeUp);
  if (confirmUse_) {
    game_.badgeState.Punch = PunchMode::None;
    return ClosePunch();
  }

  const BadgeId other = slot_.Badge() == BadgeId::Punch ? BadgeId::Knuckles : BadgeId::Punch;
  // One fist at a time. Closing the other leaves the punch mode alone, because `StartBehavior`
  // below overwrites it.
  if (BadgeSlot* fist = badges_.bar.Find(other); fist && fist->control.confirmUse_)
    fist->control.ClosePunch();
  confirmUse_ = true;
  Cancel(kReminder);
  // A reminder's hop may be under way, which would land the slot again.
  tween::Cancel(slot_.GetObject());
  tween::MoveY(slot_.GetObject(), 45, 0.3f).With(Ease::OutCirc);
  slot_.look.BvText.text = GetText("On");
  slot_.behavior.StartBehavior();
}

void badgeSelectionController::ClosePunch() {
  confirmUse_ = false;
  slot_.look.BvText.text.clear();
  tween::MoveY(slot_.GetObject(), 0, 0.3f).With(Ease::OutCirc);
  RemindAfter(kReminderTime);
}

void badgeSelectionController::SaverUsed() {
  // Further tiles may call this during the rescue; only the first call finds the slot selectable.
  // No cooldown follows.
  if (!selectable_) return;
  MakeUnready(kSpentShade);
  slot_.behavior.StartBehavior();
}

void badgeSelectionController::WildUsed() {
  ReviveBadge();
  // The price is taken here because `StartBehavior` leaves the wildcard out.
  slot_.behavior.Spend();
}

void badgeSelectionController::WildOnWordPressed() {
  if (game_.state.GameOver) return;
  // The slot is ready again without a cooldown and without a charge.
  MakeReady();
  RemindAfter(kReminderTime);
}

void badgeSelectionController::MakeReady() {
  selectable_ = true;
  slot_.look.MyImg.color = kWhite;
  slot_.look.TimerImg.color = kClear;
}

void badgeSelectionController::MakeUnready(float shade) {
  selectable_ = false;
  Cancel(kReminder);
  // `ReviveBadge` comes through here, so an old cooldown is gone before a new one starts; two
  // would fill the same timer.
  cooldown_.Stop();
  slot_.look.MyImg.color = kWhite.Shaded(shade);
  slot_.look.TimerImg.color = kClear;
}

void badgeSelectionController::ReviveBadge(float wait) {
  MakeUnready(kCoolingShade);
  cooldown_ = Run(CoolDown(wait));
}

Routine badgeSelectionController::CoolDown(float wait) {
  // Read once at the start, so a later change of the multiplier does not touch this cooldown. A
  // cooldown of 20 at a multiplier of 0.5 fills the timer in 10 seconds, after `wait`.
  const float delay = BadgeCooldown(slot_.Badge()) * badges_.bar.CooldownMultiplier;
  Image& timer = slot_.look.TimerImg;
  co_await Seconds(wait);

  timer.fill = Fill::Clockwise(Edge::Top, 0);
  timer.color = kWhite;
  while (!game_.state.GameOver && timer.fill.amount < 1) {
    co_await NextFrame();
    timer.fill.amount = std::min(1.f, timer.fill.amount + Time::Delta() / delay);
  }
  if (game_.state.GameOver) co_return;
  MakeReady();
  SelectableReminder();
}

void badgeSelectionController::RemindAfter(float seconds) {
  // Drops the pending reminder, so that the slot keeps one at most.
  Cancel(kReminder);
  After(kReminder, seconds, [this] { SelectableReminder(); });
}

void badgeSelectionController::SelectableReminder() {
  if (game_.state.GameOver) return;
  Object& slot = slot_.GetObject();
  tween::MoveY(slot, 60, 0.3f).With(Ease::InOutQuad).Then([&slot] {
    tween::MoveY(slot, 0, 0.2f).With(Ease::OutBounce);
  });
  // Books the next hop, so the reminders repeat until the slot is used or the match ends.
  RemindAfter(kReminderTime);
}

}  // namespace tavomi
