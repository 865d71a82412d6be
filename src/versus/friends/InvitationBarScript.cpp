/*
 * Shows one thing at a time in a bar that outlives scenes: an invitation, a notice that a friend
 * is online, or the progress of a challenge sent from that notice. content_ says which, and goes
 * back to Nothing in OnHidden, when the bar has slid out. The answer to an invitation waits in
 * outcome_ until then, and the queue hears it last. One slide and one timeout run at a time, and
 * starting another replaces the one before.
 */
#include "versus/friends/InvitationBarScript.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Touchable.h"
#include "online/BackendFriendMatch.h"
#include "versus/lobby/VersusMenuManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

/// Over every screen and popup of the game, and under the privacy panel and the ads.
constexpr int kOrder = 800;
constexpr Vec2 kSize{960, 190};
// Measured from the top of the canvas to the bar's top edge. At 220 the bar, 190 high, ends 30
// above the canvas, and at -55 it hangs 55 below the top.
constexpr float kShownY = -55, kHiddenY = 220;

constexpr float kSlideSeconds = 0.3f;
constexpr float kNoticeSeconds = 6;
constexpr float kMessageSeconds = 3;
constexpr float kPatienceSeconds = 25;
constexpr float kJoinedSeconds = 1;

BackendFriendMatch& FriendMatch() { return BackendFriendMatch::Instance(); }

void CreateBar() {
  const BuildScope scope;
  const ScreenFit& screen = Data().screen;
  Object& canvas = Canvas::Create("InvitationCanvas", kOrder,
                                  screen.IsTallRatio() ? screen.AspectNormalized(0.35f, 1) : 0);
  canvas.KeepAcrossScenes();
  Object& bar = canvas.AddChild("InvitationBar", {0, kHiddenY}, kSize).Anchor({0.5f, 1});
  bar.pivot.y = 1;
  FriendMatch().invitations.bar.Connect(bar.Add<InvitationBarScript>());
  bar.SetActive(false);
}

Label& AddBackground(Object& bar) {
  BlockTouches(bar);
  // As a control, it also keeps taps from a title under it.
  TouchableOf(bar).Click.Connect(bar, [](const Pointer&) {});
  AddSlab(bar, {}, kSize, palette::kBlue, kPanelRadius);
  return AddLabel(bar, {-205, 6}, {470, 156}, "", type::kValue.Sized(42).In(palette::kOnAccent).Left());
}

}  // namespace

void InvitationBarScript::CreateOnDemand() {
  FriendMatch().invitations.CreateBar = {FriendMatch(), CreateBar};
}

InvitationBarScript::InvitationBarScript()
    : myTxt_(AddBackground(GetObject())),
      accept_(AddButton(GetObject(), "InvitationAccept", {180, 6}, {270, 120}, "", palette::kGreen)),
      decline_(AddIconButton(GetObject(), "InvitationDecline", {390, 6}, {120, 120}, icons::kClose,
                             palette::kPale)),
      spinner_(AddIcon(GetObject(), {250, 6}, 76, icons::kSpinner, palette::kOnAccent).GetObject()) {
  accept_.SetTextSize(42).OnClick([this] { ButtonPressed(true); });
  decline_.OnClick([this] { ButtonPressed(false); });
  tween::Rotate(spinner_, -360, 1).RealTime().Loop();
}

const Invitation* InvitationBarScript::ShownInvitation() const {
  return content_ == Content::Invitation ? &curInvitation_ : nullptr;
}

void InvitationBarScript::ShowNewInvitation(const Invitation& invitation) {
  // A second invitation is refused at once, even while the bar is sliding out, because content_ is
  // cleared only at the end of the slide. A notice gives way instead.
  if (content_ == Content::Challenge || content_ == Content::Invitation) {
    return FriendMatch().invitations.IacceptInvitation(
        false, invitation,
        CreatingBackgroundRoom() ? RejectReason::creatingRoom : RejectReason::internalError);
  }
  const bool replacesNotice = std::exchange(content_, Content::Invitation) == Content::Notice;
  curInvitation_ = invitation;
  outcome_ = Outcome::Declined;
  // Reads the stored copy and not the parameter, since it may run after the slide, when the
  // caller's invitation could be gone.
  const auto offer = [this] {
    Offer(curInvitation_.friendName + GetText("InvitationRecievedTxt"), GetText("Accept"));
  };
  if (!replacesNotice) return offer();
  // The notice may already have been leaving. Its flag has to go, or HideBar would later take the
  // invitation for one that is being dismissed. The new slide replaces the old one along with its
  // OnHidden call.
  canInteract_ = dismissing_ = false;
  timeout_.Cancel();
  Slide(kHiddenY, Ease::InCubic).Then(offer);
}

void InvitationBarScript::CurrentInvitationCancelled() {
  // Set even when the bar is leaving, so that OnHidden reports the withdrawal in place of an
  // answer given just before.
  outcome_ = Outcome::Withdrawn;
  if (dismissing_) return;
  // It may have been on its way in, and must not offer its buttons on arriving.
  Slide(kShownY, Ease::OutCubic);
  TellAndHide(GetText("InvitationErasedTxt"));
}

void InvitationBarScript::FriendIsOnline(const Friend& who) {
  if (ShowingBar()) return log::Debug("The bar is too busy to say that a friend is online");
  content_ = Content::Notice;
  friendOnline_ = who;
  Offer(who->friendName + GetText("FriendOnlineTxt"), GetText("FriendPanelChallengeBtn"));
  // The time includes the slide in, so the buttons work for about 5.7 of the 6 seconds.
  Schedule(kNoticeSeconds, [this] { HideBar(true); });
}

void InvitationBarScript::ButtonPressed(bool accept) {
  // The exchange lets one press through for each offer. After that just the decline button still
  // acts, and only while a challenge is open, to withdraw it.
  if (!std::exchange(canInteract_, false)) {
    if (accept || !challengeOpen_) return;
    WithdrawChallenge();
    HideBar(true);
  } else if (content_ == Content::Invitation) {
    outcome_ = accept ? Outcome::Accepted : Outcome::Declined;
    HideBar(false);
  } else {
    accept ? Challenge() : HideBar(true);
  }
  AudioManager::AudioTouch();
}

void InvitationBarScript::Challenge() {
  // Stops the notice's own timeout, which would otherwise hide the bar in the middle of the
  // challenge.
  timeout_.Cancel();
  if (VersusMenuManager* lobby = VersusMenuManager::Instance()) {
    lobby->starter.CreateRoomFromInvitationBar(friendOnline_->friendId);
    return HideBar(true);
  }
  // The state is set before the room is asked for, because BackgroundRoomCreated ignores an answer
  // that finds no challenge.
  content_ = Content::Challenge;
  challengeOpen_ = true;
  Tell(GetText("CreatingInvitationTxt"));
  FriendMatch().CreateNewRoomInBackground(friendOnline_->friendId);
}

void InvitationBarScript::WithdrawChallenge() {
  challengeOpen_ = false;
  FriendMatch().CancelMatchMaking();
}

void InvitationBarScript::BackgroundRoomCreated(bool success) {
  if (!CreatingBackgroundRoom() || dismissing_) return;
  if (!success) return TellAndHide(GetText("SendInvitationFailTxt"));
  Tell(GetText("SendInvitationSuccessTxt"));
  // An unanswered challenge holds the bar for about 28.3 seconds from here: 25 of waiting, 3 for
  // the message and 0.3 to slide out.
  Schedule(kPatienceSeconds, [this] {
    WithdrawChallenge();
    TellAndHide(GetText("InvitationIgnoredTxt"));
  });
}

void InvitationBarScript::FriendJoinedBackgroundRoom(bool success) {
  if (!CreatingBackgroundRoom() || dismissing_)
    return log::Debug("The friend answered after the bar had gone");
  if (!success) return TellAndHide(GetText("InvitationErasedTxt"));
  challengeOpen_ = false;
  Tell(GetText("InvitationAcceptedTxt"));
  // Replaces the waiting timeout, which would otherwise cancel the match the friend has just
  // joined.
  Schedule(kJoinedSeconds, [this] { GoToLobby(); });
}

void InvitationBarScript::GoToLobby() {
  HideBar(true);
  if (VersusMenuManager* lobby = VersusMenuManager::Instance())
    return lobby->starter.ShowStatusPanelForBackgroundRoom();
  // Set before the load, so the lobby scene can find it when it starts.
  LobbyFlags::Get().invitationInBackgroundAccepted = true;
  Scenes::Get().Load(static_cast<int>(SceneIndex::VersusLobby));
}

void InvitationBarScript::HideBar(bool noCallback) {
  if (!ShowingBar()) return;
  // Also when it is on its way out: whoever takes the invitation away has answered it.
  if (noCallback && outcome_ != Outcome::Withdrawn) outcome_ = Outcome::Untold;
  if (std::exchange(dismissing_, true)) return;
  timeout_.Cancel();
  // Neither button acts during the slide out, and a challenge can no longer be withdrawn from
  // here.
  canInteract_ = challengeOpen_ = false;
  Slide(kHiddenY, Ease::InCubic).Then([this] { OnHidden(); });
}

void InvitationBarScript::OnHidden() {
  GetObject().SetActive(false);
  dismissing_ = false;
  // Clearing content_ before the queue is told matters: an invitation shown from inside those
  // calls would otherwise be refused as a second one.
  if (std::exchange(content_, Content::Nothing) != Content::Invitation) return;
  // Last, since the queue may show its next invitation inside these calls.
  InvitationQueue& queue = FriendMatch().invitations;
  switch (outcome_) {
    case Outcome::Accepted: return queue.IacceptInvitation(true, curInvitation_, RejectReason::none);
    case Outcome::Declined:
      return queue.IacceptInvitation(false, curInvitation_, RejectReason::rejectedByUser);
    case Outcome::Withdrawn: return queue.CancelledInvitationOnBar();
    case Outcome::Untold: return;
  }
}

// Turns on again what Tell may have hidden. Presses count only once the bar has arrived, so a tap
// meant for the screen beneath doesn't answer it.
void InvitationBarScript::Offer(std::string message, std::string acceptCaption) {
  myTxt_.text = std::move(message);
  accept_.SetText(std::move(acceptCaption)).GetObject().SetActive(true);
  decline_.GetObject().SetActive(true);
  spinner_.SetActive(false);
  GetObject().SetActive(true);
  AudioManager::PopupIn();
  Slide(kShownY, Ease::OutCubic).Then([this] { canInteract_ = true; });
}

void InvitationBarScript::Tell(std::string message) {
  canInteract_ = false;
  myTxt_.text = std::move(message);
  accept_.GetObject().SetActive(false);
  // Decline and the spinner follow challengeOpen_, so callers have to set that flag before calling
  // Tell.
  decline_.GetObject().SetActive(challengeOpen_);
  spinner_.SetActive(challengeOpen_);
}

void InvitationBarScript::TellAndHide(std::string message) {
  challengeOpen_ = false;
  Tell(std::move(message));
  Schedule(kMessageSeconds, [this] { HideBar(false); });
}

Tween InvitationBarScript::Slide(float y, Ease ease) {
  slide_.Cancel();
  return slide_ = tween::MoveY(GetObject(), y, kSlideSeconds).With(ease).RealTime();
}

// Animates nothing and serves as a timer in real time, so it runs on while the game is paused.
void InvitationBarScript::Schedule(float seconds, std::function<void()> call) {
  timeout_.Cancel();
  timeout_ = tween::Value(*this, 0, 1, seconds, [](float) {}).RealTime().Then(std::move(call));
}

}  // namespace tavomi
