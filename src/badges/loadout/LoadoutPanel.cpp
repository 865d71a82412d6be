/*
 * Builds the loadout's panel once and then only changes texts, colours and visibility on it. The
 * caption has two states, a hint or a named badge, and the flag two more, a title or a red
 * warning. The bottom row is laid out around the done button, which widens when the boost button
 * goes. What a click does is left to whoever connects to the public buttons.
 */
#include "badges/loadout/LoadoutPanel.h"

#include "core/badges/Catalogue.h"
#include "engine/draw/Clipper.h"
#include "match/opening/MoreInfoButton.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kSize{950, 1420};
constexpr float kMargin = 44;
constexpr float kInnerWidth = kSize.x - 2 * kMargin;

constexpr Vec2 kFlagSize{820, 124};
constexpr float kFlagSwungWidth = 950;
constexpr float kFlagBeat = 0.1f;

constexpr float kButtonY = -590;
constexpr float kButtonHeight = 150;
constexpr float kSideButtonWidth = 150;
// The middle of a side button whose outer edge meets the margin: (862 - 150) / 2 = 356.
constexpr float kSideButtonX = (kInnerWidth - kSideButtonWidth) / 2;
/// What a side button takes from the done button, with the gap.
constexpr float kSideRoom = kSideButtonWidth + 22;

constexpr Sprite kBoostIcon{"loadout/boost"};

Button& AddSideButton(Object& panel, std::string name, float side, Sprite icon, Paint paint) {
  return AddIconButton(panel, std::move(name), {side * kSideButtonX, kButtonY},
                       {kSideButtonWidth, kButtonHeight}, icon, paint);
}

// In solo both sides give up 172, so the button is 518 wide and centred at 0. In versus only the
// boost side does, which makes it 690 wide and centred at -86.
Button& AddDoneButton(Object& panel, bool versus) {
  const float left = versus ? 0 : kSideRoom;
  return AddButton(panel, "LoadoutDone", {(left - kSideRoom) / 2, kButtonY},
                   {kInnerWidth - left - kSideRoom, kButtonHeight},
                   versus ? GetText("LoadoutReady") : GetText("LoadoutPlay"), palette::kGreen);
}

CoinAmount& AddCoins(Object& panel) {
  Object& chip = AddBox(panel, {0, 570}, {360, 84}, palette::kWell, kFullyRound).GetObject();
  return AddCoinAmount(chip, {}, {320, 80}, 0, type::kValue);
}

}  // namespace

LoadoutPanel::LoadoutPanel(Object& parent, bool versus)
    : group(AddPanel(parent, "BadgePanel", {}, kSize)),
      cardArea(group.AddChild("Cards", {0, -70}, {kSize.x, 790}).Add<Clipper>().GetObject()),
      caption(group.AddChild("Caption", {0, 420})),
      moreInfo(caption.AddChild("MoreInfo", {0, -40}).Add<MoreInfoButton>()),
      back(AddSideButton(group, "LoadoutBack", -1, icons::kBack, palette::kRaised)),
      done(AddDoneButton(group, versus)),
      boost(AddSideButton(group, "Boost", 1, kBoostIcon, palette::kViolet)),
      flag_(AddSlab(group, {0, kSize.y / 2}, kFlagSize, palette::kBlue, kFullyRound)),
      flagTitle_(
          AddLabel(flag_.Face(), {}, kFlagSize - Vec2(90, 30), "", type::kHeading.In(palette::kOnAccent))),
      coins_(AddCoins(group)),
      title_(AddLabel(caption, {0, 56}, {kInnerWidth, 72}, "", type::kValue)),
      description_(
          AddLabel(caption, {0, -34}, {kInnerWidth, 100}, GetText("EquipBadgesDesc"), type::kCaption)) {
  back.GetObject().SetActive(!versus);
  ShowNormalFlag();
  ShowCaption(BadgeId::None);
}

void LoadoutPanel::ShowCoins(int coins) const { coins_.Set(coins); }

void LoadoutPanel::ShowCaption(BadgeId badge) {
  const bool named = IsBadge(badge);
  captionBadge_ = badge;
  title_.text = named ? BadgeKindMark(badge) + " " + BadgeTitle(badge) : GetText("EquipBadgesSubtitle");
  // The hint and the info button share the place under the title, so just one of them is active at
  // a time.
  description_.GetObject().SetActive(!named);
  moreInfo.GetObject().SetActive(named);
  moreInfo.ShowBadge(badge);
}

void LoadoutPanel::SetFlag(std::string text, bool warning) {
  flagTitle_.text = std::move(text);
  flag_.SetPaint(warning ? palette::kRed : palette::kBlue);
}

void LoadoutPanel::ShowNormalFlag() { SetFlag(GetText("EquipBadgesTitle"), false); }

void LoadoutPanel::ShowNoSlotsFlag() {
  SetFlag(GetText("EquipBadgesNoSlots"), true);
  // While a swing runs, a further warning starts no second pair of tweens on the same flag and
  // title.
  if (flagSwing_.IsRunning()) return;
  tween::Scale(flagTitle_.GetObject(), 1.2f, kFlagBeat).PingPong(4);
  flagSwing_ = tween::Resize(flag_.GetObject(), {kFlagSwungWidth, kFlagSize.y}, kFlagBeat).PingPong(4);
}

void LoadoutPanel::KillBoostBtn() {
  constexpr float kSeconds = 0.3f;
  Object& button = boost.GetObject();
  // The touch flag also marks that this has run. A second call would otherwise widen the done
  // button by another 172.
  if (!std::exchange(button.touchable, false)) return;
  tween::Scale(button, 0, kSeconds).With(Ease::InBack).Then([&button] { button.SetActive(false); });

  Object& wide = done.GetObject();
  // Growing by 172 while moving by half of that keeps the left edge in place: in solo, 518 at 0
  // becomes 690 at 86, and both begin at -259.
  tween::Resize(wide, wide.size + Vec2(kSideRoom, 0), kSeconds).With(Ease::InCubic);
  tween::MoveX(wide, wide.position.x + kSideRoom / 2, kSeconds).With(Ease::InCubic);
}

}  // namespace tavomi
