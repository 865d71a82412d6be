/*
 * Keeps one row per friend, has an online and an offline group lay the rows out in one scrolling
 * list, and tracks which friends are selected. RemoveRows takes rows away and clears the
 * selection, while Select stores a new selection and sets the buttons and rows to match. Adding
 * and deleting go to requests_, which reports back through its Added and Deleted signals. An
 * invitation takes two steps: the button stores the friend's id and asks for a room, and
 * InviteFriendToPlay later uses the id up.
 */
#include "versus/friends/FriendListLayoutController.h"

#include "core/audio/AudioManager.h"
#include "engine/ui/ScrollView.h"
#include "online/BackendFriendMatch.h"
#include "online/BackendManager.h"
#include "versus/friends/FriendListEntryScript.h"
#include "versus/lobby/VersusMenuManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kCardSize{LobbyScreen::kPanelWidth, 1470};
constexpr Vec2 kViewPosition{0, 62}, kViewSize{FriendListEntryScript::kWidth, 1180};
constexpr Vec2 kLeftButton{-224, -628}, kRightButton{224, -628}, kButtonSize{422, 140};
constexpr float kButtonTextSize = 44;
/// Under the last row.
constexpr float kMargins = 50;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::ranges::count(ids, id) > 0;
}

Object& AddScrollingList(Object& card) {
  Object& view = card.AddChild("FriendsView", kViewPosition, kViewSize);
  Object& list = view.AddChild("CombinedGroups", {}, kViewSize);
  view.Add<ScrollView>().SetContent(list);
  return list;
}

Object& AddEmptyHint(Object& card) {
  Object& hint = card.AddChild("NoFriends");
  AddPicture(hint, {0, 110}, {340, 300}, "lobby/friend-match");
  AddLabel(hint, {0, -190}, {760, 240}, GetText("FriendPanelEmptyTxt"), type::kQuiet);
  return hint;
}

}  // namespace

// Members are built in the order the class declares them, so card_ and list_ must stay ahead of
// the groups and buttons placed in them.
FriendListLayoutController::FriendListLayoutController(VersusMenuManager& lobby)
    : lobby_(lobby),
      card_(AddPanel(GetObject(), "Friends", {0, -170}, kCardSize)),
      list_(AddScrollingList(card_)),
      online_(list_, true, [this] { AccordionControls(online_); }),
      offline_(list_, false, [this] { AccordionControls(offline_); }),
      emptyHint_(AddEmptyHint(card_)),
      selectAllBtn_(AddButton(card_, "SelectAll", kLeftButton, kButtonSize, "")),
      addBtn_(
          AddButton(card_, "AddFriend", kRightButton, kButtonSize, GetText("FriendAddBtn"), palette::kGreen)),
      deleteBtn_(AddButton(card_, "DeleteFriends", kRightButton, kButtonSize, GetText("FriendDeleteBtn"),
                           palette::kRed)),
      requests_(lobby, GetObject()) {
  AddTitlePill(card_, GetText("FriendPanelTitle"), palette::kBlue);
  AddCloseButton(card_, [this] { lobby_.friends.HideFriendsPanel(false); });
  selectAllBtn_.SetTextSize(kButtonTextSize).OnClick([this] { SelectAllPressed(); });
  addBtn_.SetTextSize(kButtonTextSize).SetIcon(icons::kPlus).OnClick([this] {
    requests_.OpenAddFriendBarPressed();
  });
  deleteBtn_.SetTextSize(kButtonTextSize).SetIcon("friends/bin").OnClick([this] {
    requests_.OnDeleteFriendsBtnPressed(friendsSelected_);
  });
  requests_.Added.Connect(*this, [this](const Friend& who) {
    AddRow(who);
    RearangeFriendList();
  });
  requests_.Deleted.Connect(*this, [this](const FriendIds& friendIds) { RemoveRows(friendIds); });
  lobby.friends.contents.Connect(*this);
  // With no rows yet, this sets the starting state: the hint shows, the delete button hides, and
  // the select-all button gets its caption and icon.
  UnloadFriendsLayout();
}

void FriendListLayoutController::OnEnable() {
  if (friendListLoaded_) return;
  BackendManager::Instance().friends.GetFriendList(
      {*this, [this](const std::optional<FriendList::Friends>& friends) {
         // A failed load leaves friendListLoaded_ false, so the next OnEnable asks again.
         if (friends) OnFriendsLoaded(*friends);
       }});
}

void FriendListLayoutController::FriendsPanelHidden() {
  requests_.Hide();
  Select({});
}

void FriendListLayoutController::UserLogout() {
  requests_.Forget();
  UnloadFriendsLayout();
}

// The rows.

void FriendListLayoutController::OnFriendsLoaded(const std::vector<Friend>& friends) {
  // Clearing first keeps a second answer from doubling the rows, as when the panel was shown twice
  // before the first one came.
  RemoveRows(AllIds());
  for (const Friend& who : friends) AddRow(who);
  friendListLoaded_ = true;
  RearangeFriendList();
  if (offline_.IsOpen()) AccordionControls(offline_);
}

void FriendListLayoutController::UnloadFriendsLayout() {
  RemoveRows(AllIds());
  friendListLoaded_ = false;
}

// Appends the row without placing it, so the caller has to run RearangeFriendList once its rows
// are in.
void FriendListLayoutController::AddRow(const Friend& who) {
  const BuildScope scope;
  Object& row = list_.AddChild("Friend" + std::to_string(who->friendNumber));
  friendEntriesList_.push_back(&row.Add<FriendListEntryScript>(
      who, [this, who] { OnFriendSelected(who->friendId); }, [this] { InviteButtonPressed(); }));
}

void FriendListLayoutController::RemoveRows(const FriendIds& friendIds) {
  std::erase_if(friendEntriesList_, [&](const FriendListEntryScript* row) {
    const bool goes = Contains(friendIds, row->friendData->friendId);
    // The pointer leaves the list in the same pass that destroys its object, so the Select call
    // below can't reach a dead row.
    if (goes) row->GetObject().Destroy();
    return goes;
  });
  RearangeFriendList();
  Select({});
}

FriendRequests::FriendIds FriendListLayoutController::AllIds() const {
  FriendIds ids;
  for (const FriendListEntryScript* row : friendEntriesList_) ids.push_back(row->friendData->friendId);
  return ids;
}

void FriendListLayoutController::AccordionControls(FriendGroup& group) {
  group.Toggle();
  RearangeFriendList();
}

void FriendListLayoutController::RearangeFriendList() {
  const float onlineHeight = online_.Arrange(friendEntriesList_, 0);
  // The offline group starts where the online one ends. If they measure 400 and 300, the second
  // starts at 400 and the list becomes 750 high, margin included.
  list_.size.y = onlineHeight + offline_.Arrange(friendEntriesList_, onlineHeight) + kMargins;
  emptyHint_.SetActive(friendEntriesList_.empty());
}

// The selection.

void FriendListLayoutController::OnFriendSelected(const std::string& friendId) {
  AudioManager::AudioTouch();
  if (requests_.AddingFriend()) return;
  FriendIds selected = friendsSelected_;
  // A tap toggles: with A selected, tapping B gives A and B, and tapping A again leaves B alone,
  // which offers the invitation.
  if (std::erase(selected, friendId) == 0) selected.push_back(friendId);
  // Read before the move, since the arguments of the call may be evaluated in either order and a
  // moved vector may be empty.
  const bool single = selected.size() == 1;
  Select(std::move(selected), single);
}

void FriendListLayoutController::SelectAllPressed() {
  AudioManager::AudioTouch();
  // One selected friend is enough to make the button clear. Selecting all leaves offerInvitation
  // false, so even a list of one friend shows no invite button.
  Select(friendsSelected_.empty() ? AllIds() : FriendIds());
}

void FriendListLayoutController::Select(FriendIds friendIds, bool offerInvitation) {
  using enum FriendListEntryScript::Layout;
  friendsSelected_ = std::move(friendIds);
  const bool any = !friendsSelected_.empty();
  addBtn_.GetObject().SetActive(!any);
  deleteBtn_.GetObject().SetActive(any);
  selectAllBtn_.SetIcon(any ? Sprite("friends/box-ticked") : Sprite("friends/box-empty"))
      .SetText(any ? GetText("FriendUnselectBtn") : GetText("FriendSelectAllBtn"));
  const auto selectedLayout = offerInvitation ? OnlySelected : OneOfSeveral;
  for (FriendListEntryScript* row : friendEntriesList_)
    row->SetLayout(Contains(friendsSelected_, row->friendData->friendId) ? selectedLayout : Unselected);
}

void FriendListLayoutController::InviteButtonPressed() {
  if (friendsSelected_.size() != 1 || !BackendManager::Instance().account.SignedIn()) return;
  AudioManager::AudioTouch();
  friendToSendInvitation_ = friendsSelected_.front();
  lobby_.starter.TryCreateFriendRoom();
}

void FriendListLayoutController::InviteFriendToPlay() {
  if (friendToSendInvitation_.empty()) return;
  // The exchange empties the stored id, so a second call sends nothing until the invite button is
  // pressed again.
  BackendFriendMatch::Instance().CreateNewRoomFromBtn(std::exchange(friendToSendInvitation_, {}));
}

}  // namespace tavomi
