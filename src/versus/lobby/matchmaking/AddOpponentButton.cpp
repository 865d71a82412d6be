/*
 * Runs one friend request from the lobby: a press sends it, the answer recolours the button and
 * shows the candy bar, and Reset makes both ready for the next opponent. The steps share adding_,
 * which a press sets, a success keeps and a failure or Reset clears.
 */
#include "versus/lobby/matchmaking/AddOpponentButton.h"

#include "online/BackendManager.h"
#include "versus/lobby/base/FriendsDrawer.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {

AddOpponentButton::AddOpponentButton(LobbyPanels& lobby, Object& panel)
    : lobby_(lobby), button_(AddButton(panel, "AddOpAsFriend", {0, -100}, {760, 124}, "")) {
  button_.GetObject().Anchor({0.5f, 0});
  button_.OnClick([this] { AddCurOpponentAsFriendButtonPressed(); });
  Reset();
}

void AddOpponentButton::Show() { button_.GetObject().SetActive(true); }

void AddOpponentButton::Reset() {
  adding_ = false;
  button_.SetIcon(icons::kPlus).SetText(GetText("AddFriendOnHandshakeDesc")).SetPaint(palette::kBlue);
  button_.GetObject().SetActive(false);
  lobby_.Friends().AddFriendHideCandybar();
}

void AddOpponentButton::AddCurOpponentAsFriendButtonPressed() {
  FriendList& friends = BackendManager::Instance().friends;
  // The exchange stands last, so adding_ is set only when the other checks let the press through.
  // A second press then finds it true and is ignored until a failure or Reset clears it.
  if (!lobby_.CanInteract || friends.currentOpponentIsInFriendlist || std::exchange(adding_, true)) return;
  button_.SetText(GetText("AddingFriendOnHandshakeDesc")).SetPaint(palette::kBlue);
  friends.AddFriendAtMidGame({*this, [this](bool success) { OnFriendAddedAtHandshake(success); }});
}

void AddOpponentButton::OnFriendAddedAtHandshake(bool success) {
  if (success) lobby_.Friends().contents->FriendAddedAtHandshake();
  // Reset may have hidden the button while the request ran. The friends drawer has been told of a
  // success by then, but adding_ must stay false for the next opponent.
  if (!button_.GetObject().IsActive()) return;
  adding_ = success;
  if (success) {
    button_.SetIcon(icons::kCheck)
        .SetText(GetText("AddFriendSuccessOnHandshakeDesc"))
        .SetPaint(palette::kGreen);
  } else {
    button_.SetText(GetText("AddFriendFailedOnHandshakeDesc")).SetPaint(palette::kRed);
  }
  lobby_.Friends().AddFriendShowCandyBar(/*red=*/!success);
}

}  // namespace tavomi
