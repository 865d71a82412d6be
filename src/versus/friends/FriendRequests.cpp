/*
 * Runs adding and deleting as stages behind the popup's one main button, whose meaning depends on
 * stage_. Open picks the first stage, a confirmed press sends the request, and the answer moves on
 * to ShowingResult and emits Added or Deleted on success. Closing the popup cancels no request, so
 * an answer may arrive while it is down.
 */
#include "versus/friends/FriendRequests.h"

#include <charconv>

#include "core/analytics/AnalyticsManager.h"
#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "online/BackendManager.h"
#include "versus/lobby/base/LobbyScreen.h"

namespace tavomi {
namespace {

using Look = FriendPopup::Look;

FriendList& Friends() { return BackendManager::Instance().friends; }

std::optional<std::int32_t> ParseNumber(std::string_view text) {
  // from_chars takes a minus but no plus, so one plus is removed: "+42" gives 42. "+-5" keeps its
  // plus and fails, where it would otherwise pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be used up, so "12a" fails, and so does 3000000000, which doesn't fit into
  // 32 bits.
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool IsStranger(std::int64_t number) {
  return number != BackendManager::Instance().record.myUserNumber &&
         std::ranges::count(Friends().Loaded(), number, &FriendReference::friendNumber) == 0;
}

void LogFinished(Event event, bool success) {
  AnalyticsManager::LogEvent(event,
                             {{EventProperty::Status, success ? ActionType::Success : ActionType::Failed}});
}

}  // namespace

FriendRequests::FriendRequests(LobbyScreen& lobby, Object& parent)
    : lobby_(lobby),
      popup_(
          parent, [this] { AddFriendBtnPressed(); }, [this] { OnAddFriendPopupCancelBtn(); }) {}

void FriendRequests::OpenAddFriendBarPressed() {
  if (Open(Stage::AskingNumber)) popup_.AskForNumber();
}

void FriendRequests::OnDeleteFriendsBtnPressed(FriendIds friendIds) {
  if (!Open(Stage::ConfirmingDeletion)) return;
  // Stored after Open has agreed, because a deletion under way still needs its own ids for the
  // Deleted signal.
  toDelete_ = std::move(friendIds);
  popup_.Say(GetText("FriendDeleteWarningTitle"), GetText("FriendDeleteWarningDesc"), GetText("Ok"),
             Look::Sad);
}

bool FriendRequests::Open(Stage stage) {
  if (popup_.IsSliding()) return false;
  AudioManager::AudioTouch();
  // Comes before the stage check so that, during a request, the popup returns with its waiting
  // text. The false result then keeps the caller from overwriting that text.
  popup_.SlideUp();
  if (stage_ == Stage::Adding || stage_ == Stage::Deleting) return false;
  stage_ = stage;
  return true;
}

void FriendRequests::AddFriendBtnPressed() {
  // Presses during a slide are dropped, so a popup on its way out can't send anything.
  if (popup_.IsSliding()) return;
  AudioManager::AudioTouch();
  switch (stage_) {
    case Stage::AskingNumber: return AddTypedFriend();
    case Stage::ConfirmingDeletion: return DeleteConfirmed();
    case Stage::ShowingResult: return popup_.SlideDown();
    case Stage::Adding:
    case Stage::Deleting: return;
  }
}

void FriendRequests::OnAddFriendPopupCancelBtn() {
  if (popup_.IsSliding()) return;
  AudioManager::AudioTouch();
  popup_.SlideDown();
}

void FriendRequests::AddTypedFriend() {
  if (popup_.Typed().empty()) return;
  const auto number = ParseNumber(popup_.Typed());
  if (!number || !IsStranger(*number)) return ShowAddFailed();
  // Set before the request goes out: if the answer came within the call, setting it afterwards
  // would overwrite ShowingResult and leave the main button without effect.
  stage_ = Stage::Adding;
  lobby_.CanInteract = false;
  popup_.Say(GetText("AddingFriendTitle"), GetText("AddingFriendDesc"), GetText("VsWaitBtn"), Look::Happy);
  AnalyticsManager::LogEvent(Event::Add_Friend_Started);
  Friends().AddFriendFromNumber(*number, {*this, [this](const Friend& added) { FriendAddedResult(added); }});
}

void FriendRequests::FriendAddedResult(const Friend& added) {
  stage_ = Stage::ShowingResult;
  // The lobby is released before the result is looked at, so a failure, which arrives as an empty
  // friend, frees it too.
  lobby_.CanInteract = true;
  if (!added) return ShowAddFailed();
  Added.Emit(added);
  popup_.Say(GetText("FriendSuccessTitle"),
             added->friendName + GetText("AddFriendSuccessDescID") + std::to_string(added->friendNumber) +
                 GetText("AddFriendSuccessDesc"),
             GetText("Ok"), Look::Happy);
  LogFinished(Event::Add_Friend_Finished, true);
}

void FriendRequests::ShowAddFailed() {
  popup_.Say(GetText("FriendErrorTitle"), GetText("AddFriendFailedDesc"), GetText("AddFriendRetryBtn"),
             Look::Failed);
  LogFinished(Event::Add_Friend_Finished, false);
}

void FriendRequests::DeleteConfirmed() {
  stage_ = Stage::Deleting;
  popup_.Say(GetText("FriendDelettingTitle"), GetText("FriendDelettingDesc"), GetText("WaitingMatch"),
             Look::Sad);
  Friends().DeleteFriendsFromList(toDelete_, {*this, [this](bool success) { OnFriendsDeleted(success); }});
}

void FriendRequests::OnFriendsDeleted(bool success) {
  stage_ = Stage::ShowingResult;
  if (success) {
    Deleted.Emit(toDelete_);
    popup_.Say(GetText("FriendSuccessTitle"), GetText("FriendDeleteSuccessDesc"), GetText("Ok"), Look::Sad);
  } else {
    popup_.Say(GetText("FriendErrorTitle"), GetText("FriendDeleteFailedDesc"), GetText("Ok"), Look::Failed);
  }
  LogFinished(Event::Delete_Friends_Finished, success);
}

}  // namespace tavomi
