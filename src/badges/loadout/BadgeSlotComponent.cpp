/*
 * Draws one badge card and turns a press on it into a change of the loadout. A release over the
 * card goes to BadgeRelease, which sends a locked badge to the unlock popup and a usable one to
 * TapUsable or, once after a tutorial lock, to EquipTutoBadge. Every way of equipping ends in
 * Equip, which asks the manager first and repaints the card only if the badge got its slot. Gifts
 * and the tutorial lend the badge before that, because the value text depends on it.
 */
#include "badges/loadout/BadgeSlotComponent.h"

#include "badges/loadout/BadgeManager.h"
#include "badges/loadout/Sounds.h"
#include "badges/offers/GiftClock.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/badges/Catalogue.h"
#include "core/profile/DataControl.h"
#include "engine/ui/Touchable.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kRaisedY = 40;
constexpr float kLiftSeconds = 0.2f;
constexpr float kLockedAlpha = 0.2f;
/// A page that stands further from its place is being dragged.
constexpr float kTapTolerance = 10;
constexpr float kAutoInfoDelay = 0.4f;

constexpr Paint kEquippedWell{Color::Hex(0x26433a), Color::Hex(0xd9f4e4)};
constexpr Sprite kMark{"loadout/equipped"};
constexpr Sprite kRibbon{"loadout/ribbon"};
constexpr Vec2 kCorner{58, 42};

std::string ValueText(BadgeId badge) {
  if (Data().purchases.OwnedBadge(badge)) return GetText("OwnedCaps");
  return IsBadgeFree(badge) ? GetText("FreeCaps") : CoinText(GetBadgePrice(badge));
}

void Pop() { AudioManager::PlayEffect3(loadout_sound::kPop); }

}  // namespace

// Members are initialised in the order of their declaration, so lift_ has to stay ahead of
// picture_, lock_, mark_ and ribbon_, which are built as its children.
BadgeSlotComponent::BadgeSlotComponent(BadgeManager& manager, BadgeId badge)
    : manager_(manager),
      badge_(badge),
      well_(AddBox(GetObject(), {}, kSize)),
      value_(AddLabel(GetObject(), {0, -72}, {kSize.x - 20, 60}, "", type::kValue.Sized(40))),
      lift_(GetObject().AddChild("Lift")),
      picture_(AddBadgeIcon(lift_, {}, badge, kCardBadgeSize)),
      lock_(AddIcon(lift_, {}, 64, icons::kLock, palette::kQuietText).GetObject()),
      mark_(AddPicture(lift_, kCorner, {}, kMark).GetObject()),
      ribbon_(AddPicture(lift_, kCorner, {}, kRibbon).GetObject()) {
  mark_.SetActive(false);
  ribbon_.SetActive(false);
  well_.blocksTouches = true;

  // Not a click, which the least drag of the page would swallow.
  Touchable& touch = TouchableOf(GetObject());
  touch.Down.Connect(*this, [this](const Pointer&) { pressed_ = true; });
  touch.Exit.Connect(*this, [this](const Pointer&) { pressed_ = false; });
  touch.Up.Connect(*this, [this](const Pointer&) {
    if (pressed_) BadgeRelease();
  });
}

// A lent badge counts as usable even while it is not otherwise available, so it gets full colour
// and the ribbon instead of the lock.
void BadgeSlotComponent::ApplyValue() {
  const bool lent = IsBadgeFree(badge_);
  const bool usable = lent || IsBadgeAvailable(badge_);
  picture_.color = kWhite.WithAlpha(usable ? 1 : kLockedAlpha);
  lock_.SetActive(!usable);
  ribbon_.SetActive(lent);
  if (lent) ShowGiftClock();
}

void BadgeSlotComponent::ShowGiftClock() {
  for (const Gift gift : {Gift::RandomBadge, Gift::SpecificBadge}) {
    // The first clock made ends the search, so repeated calls of ApplyValue do not stack clocks on
    // the card.
    if (countdown_ || Data().gifts.CurBadgeGiven(gift) != badge_) continue;
    countdown_ =
        lift_.AddChild("Countdown", {0, -50}).Add<GiftClock>(Data().gifts.SecsUntilNew(gift)).GetObject();
  }
}

void BadgeSlotComponent::BadgeRelease() {
  // With the page dragged to x = -25 the release is ignored, with x = 6 it still counts as a tap.
  // The card also takes no taps during a tutorial lock or just before a gift is equipped.
  if (!canPress_ || std::abs(GetObject().Parent()->position.x) > kTapTolerance) return;
  manager_.slots.Lower();
  manager_.BadgePressed(badge_);
  loopConfeti_ = false;

  if (IsBadgeAvailable(badge_) || IsBadgeFree(badge_)) {
    // The tutorial flag is spent here: one tap lends the badge, and the next finds the flag false
    // and is handled as usual.
    std::exchange(onTuto_, false) ? EquipTutoBadge() : TapUsable();
  } else if (manager_.slots.CanLiftSlot) {
    manager_.unlockPopup.OpenForBadge(badge_);
    Raise("", palette::kText);
  }
}

void BadgeSlotComponent::TapUsable() {
  const Loadout& loadout = manager_.loadout;
  // Read before the branches below change the loadout, since the info card at the end depends on
  // the state before the tap.
  const bool equipped = loadout.Has(badge_);
  const bool isNew = MarkAsSeen();

  if (equipped) {
    Pop();
    manager_.RemoveBadge(badge_);
    manager_.gifts.SetCurSelectedBadgeForAd(BadgeId::None);
    manager_.panel.ShowCaption(BadgeId::None);
  } else if (!loadout.HasFreeSlot()) {
    Pop();
    DeHighlight();
    manager_.panel.ShowCaption(badge_);
    manager_.NoSpaceWarning();
  } else if (loadout.CanAfford(badge_)) {
    // Want of a slot has been ruled out above, so a full loadout is reported before a lack of
    // coins.
    Pop();
    Equip();
    // A free or owned badge cannot be offered as a gift, so naming it here makes the banner shrink
    // away.
    if (Data().purchases.FreeOrOwnedBadge(badge_)) manager_.gifts.SetCurSelectedBadgeForAd(badge_);
  } else {
    AudioManager::PlayEffect3(loadout_sound::kSwipe);
    Raise(ValueText(badge_), palette::kRedText);
    manager_.gifts.SetCurSelectedBadgeForAd(badge_);
  }

  // With false the popup leaves the cards alone; with true it would lower the one that this tap
  // has just raised.
  manager_.unlockPopup.DissmissBadgesBack(false);
  if (isNew && !equipped) {
    manager_.MoreInfoBtnPress(kAutoInfoDelay);
    AnalyticsManager::LogEvent(Event::Badge_Tuto_Panel_Open,
                               {{EventProperty::Badge, AnalyticsTypeOf(badge_)}});
  }
}

void BadgeSlotComponent::Equip() {
  if (!manager_.AddBadge(badge_)) return;
  Skin(well_, kEquippedWell);
  // Mark and ribbon share one corner, so a lent badge keeps its ribbon and gets no mark.
  mark_.SetActive(!ribbon_.IsActive());
  Raise(ValueText(badge_), palette::kText);
}

void BadgeSlotComponent::Raise(std::string value, Paint paint) {
  value_.text = std::move(value);
  Skin(value_, paint);
  tween::MoveY(lift_, kRaisedY, kLiftSeconds).With(Ease::OutBack);
  manager_.panel.ShowCaption(badge_);
}

// An equipped card stays raised, so a badge must leave the loadout before this can lower its card.
void BadgeSlotComponent::DeHighlight() {
  if (manager_.loadout.Has(badge_)) return;
  Skin(well_, palette::kWell);
  mark_.SetActive(false);
  value_.text.clear();
  tween::MoveY(lift_, 0, kLiftSeconds).With(Ease::OutBack);
}

bool BadgeSlotComponent::MarkAsSeen() const {
  const bool isNew = std::exchange(Data().profile.UnlockedTags[BadgeIndex(badge_)], false);
  // Only the first look at a new badge changes the profile, so later taps cause no save.
  if (isNew) Data().SaveData();
  return isNew;
}

void BadgeSlotComponent::EquipTutoBadge() {
  if (manager_.loadout.Has(badge_)) return;
  MakeBadgeFree(badge_);
  MarkAsSeen();
  loopConfeti_ = false;
  Pop();
  Equip();
}

void BadgeSlotComponent::EquipFreeBadgeFromAd() {
  MakeBadgeFree(badge_);
  // Draws the ribbon at once, which Equip needs in order to leave the mark off. Taps are shut out
  // for the 0.3 seconds until then, so none can change the badge in between.
  ApplyValue();
  canPress_ = false;
  After(0.3f, [this] {
    Equip();
    canPress_ = true;
  });
}

void BadgeSlotComponent::LockForTutorial(bool lock) {
  canPress_ = !lock;
  // Unlocking leaves the flag set: after a lock and an unlock the card takes taps again, and the
  // first one still follows the tutorial path.
  onTuto_ = onTuto_ || lock;
}

void BadgeSlotComponent::PutUnlockCandy() {
  confetti_ = &AddConfetti(GetObject(), {}, 24);
  confetti_->style.speed = {300, 650};
  confetti_->style.life = 0.8f;
  confetti_->GetObject().z = -1;
  loopConfeti_ = true;
  // If the card is not live yet, OnEnable starts the loop later, as the flag is already set.
  if (IsLive()) Run(ConfetiOn());
}

Routine BadgeSlotComponent::ConfetiOn() {
  while (true) {
    co_await Seconds(1.4f);
    // The flag is tested once per round of 1.4 + 0.1 + 0.8 = 2.3 seconds. A tap during the long
    // wait prevents the next burst, while a burst under way plays out.
    if (!loopConfeti_) co_return;
    manager_.CardCelebrated.Emit(badge_);
    tween::Scale(picture_.GetObject(), 1.1f, 0.1f).PingPong(4);
    co_await Seconds(0.1f);
    confetti_->Play();
    co_await Seconds(0.8f);
  }
}

void BadgeSlotComponent::OnEnable() {
  if (loopConfeti_) Run(ConfetiOn());
}

void BadgeSlotComponent::OnDisable() {
  tween::Cancel(picture_.GetObject());
  // A pulse cut short could leave the picture at, say, 1.05 of its size.
  picture_.GetObject().scale = Vec2(1);
}

}  // namespace tavomi
