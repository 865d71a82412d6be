#pragma once

#include "engine/anim/Tween.h"
#include "online/ports/InvitationBar.h"

namespace tavomi {

class Button;
class Label;

/// The bar that slides in at the top of any screen, with an invitation or with a friend who has come online.
/// It outlasts scenes and runs on real time, as the match under it may be paused.
class InvitationBarScript final : public Component, public InvitationBar {
 public:
  /// Has the invitation queue make the bar when it first has something to show.
  static void CreateOnDemand();

  InvitationBarScript();

  bool ShowingBar() const override { return content_ != Content::Nothing; }
  bool CreatingBackgroundRoom() const override { return content_ == Content::Challenge; }
  const Invitation* ShownInvitation() const override;

  void ShowNewInvitation(const Invitation& invitation) override;
  void CurrentInvitationCancelled() override;
  void FriendIsOnline(const Friend& who) override;
  void BackgroundRoomCreated(bool success) override;
  void FriendJoinedBackgroundRoom(bool success) override;
  void HideBar(bool noCallback) override;

 private:
  enum class Content { Nothing, Invitation, Notice, Challenge };
  /// What the queue is told about an invitation once the bar is down.
  enum class Outcome { Declined, Accepted, Withdrawn, Untold };

  void ButtonPressed(bool accept);
  void Challenge();
  void WithdrawChallenge();
  void GoToLobby();

  void Offer(std::string message, std::string acceptCaption);
  void Tell(std::string message);
  void TellAndHide(std::string message);
  Tween Slide(float y, Ease ease);
  void OnHidden();
  /// Replaces whatever was waiting.
  void Schedule(float seconds, std::function<void()> call);

  Label& myTxt_;
  Button& accept_;
  Button& decline_;
  Object& spinner_;

  Content content_ = Content::Nothing;
  Invitation curInvitation_;
  Outcome outcome_ = Outcome::Declined;
  Friend friendOnline_;
  bool canInteract_ = false;
  /// The challenge still waits for the friend, so it can be withdrawn.
  bool challengeOpen_ = false;
  bool dismissing_ = false;
  Tween slide_, timeout_;
};

}  // namespace tavomi
