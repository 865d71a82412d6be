/*
 * Draws one friend's row: a checkbox, the name and number, a presence dot and, on the right,
 * either the stats or the invite button. Presses go to the two callbacks given at construction;
 * the row does not select itself. Its owner calls SetLayout to show the selection and SetPosition
 * to place the row, which also brings the presence dot up to date.
 */
#include "versus/friends/FriendListEntryScript.h"

#include "engine/draw/Clipper.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

// The card is 12 lower than the row, which leaves a gap of 12 between neighbours although the rows
// themselves touch.
constexpr Vec2 kCardSize{FriendListEntryScript::kWidth, FriendListEntryScript::kHeight - 12};
constexpr Vec2 kNameSize{420, 62}, kNumberSize{330, 46};

// Gives the checkbox, which SetLayout paints anew later.
Graphic& AddCard(Object& row, const FriendReference& who) {
  AddBox(row, {}, kCardSize).blocksTouches = true;
  // The longest names are cut off even at the smallest size.
  Object& name = row.AddChild("Name", {-100, 24}, kNameSize).Add<Clipper>().GetObject();
  AddLabel(name, {}, kNameSize, who.friendName, type::kValue.Sized(44).Left()).NoWrap();
  AddLabel(row, {-115, -30}, kNumberSize, "ID: " + std::to_string(who.friendNumber), type::kCaption.Left());
  return AddBox(row, {-372, 0}, Vec2(64), palette::kRaised, 18);
}

void AddCount(Object& stats, float y, Sprite icon, Paint paint, std::int64_t count) {
  AddIcon(stats, {270, y}, 40, icon, paint);
  AddLabel(stats, {362, y}, {120, 48}, std::to_string(count), type::kValue.Sized(36).Left());
}

Object& AddStats(Object& row, const FriendReference& who) {
  Object& stats = row.AddChild("Stats");
  AddCount(stats, 26, icons::kCrown, palette::kGoldText, who.won);
  AddCount(stats, -26, icons::kSkull, palette::kRedText, who.lost);
  if (who.isChicken) AddPicture(stats, {185, 0}, Vec2(90), "lobby/chicken");
  return stats;
}

}  // namespace

// friendData must be declared before the parts built from it: `who` has been moved away by then,
// so they read the friend through friendData.
FriendListEntryScript::FriendListEntryScript(Friend who, std::function<void()> onSelect,
                                             std::function<void()> onInvite)
    : friendData(std::move(who)),
      checkbox_(AddCard(GetObject(), *friendData)),
      tick_(AddIcon(checkbox_.GetObject(), {}, 44, icons::kCheck, palette::kOnAccent).GetObject()),
      presence_(AddBox(GetObject(), {-300, -30}, Vec2(20), palette::kGreen, kFullyRound)),
      stats_(AddStats(GetObject(), *friendData)),
      inviteButton_(AddButton(GetObject(), "Invite", {272, 0}, {310, 110}, GetText("FriendPanelChallengeBtn"),
                              palette::kGreen)
                        .SetTextSize(44)
                        .OnClick(std::move(onInvite))
                        .GetObject()) {
  GetObject().size = {kWidth, kHeight};
  GetObject().Anchor({0.5f, 1});
  MakePressable(GetObject(), std::move(onSelect));
  SetLayout(Layout::Unselected);
}

void FriendListEntryScript::SetPosition(Object& parent, float offset) {
  // The parent changes only when the friend has gone over to the other group.
  if (GetObject().Parent() != &parent) GetObject().SetParent(&parent);
  // The row hangs from the parent's top edge by its centre, so half its height is added to the
  // offset.
  GetObject().position = {0, -offset - kHeight / 2};
  Skin(presence_, friendData->online ? palette::kGreenText : palette::kQuietText);
}

void FriendListEntryScript::SetLayout(Layout layout) {
  // Indexed by the layout's number, so the paints must stay in the order of the Layout values.
  constexpr Paint kCheckbox[] = {palette::kRaised, palette::kGreen, palette::kBlue};
  Skin(checkbox_, kCheckbox[static_cast<int>(layout)]);
  tick_.SetActive(layout != Layout::Unselected);
  // The stats and the invite button lie in the same place, so exactly one of them is active in any
  // layout.
  stats_.SetActive(layout != Layout::OnlySelected);
  inviteButton_.SetActive(layout == Layout::OnlySelected);
}

}  // namespace tavomi
