/*
 * Holds the login button and the player's details under one root, so a single vertical slide moves
 * whichever is active. SwapLoginAndInfo picks between them by the session and slides the root in;
 * StartLoginAndInfoSwap slides it out first, so that the change happens out of sight. Fill writes
 * the details and runs again once a missing user number arrives.
 */
#include "versus/lobby/account/AccountHeader.h"

#include "core/audio/AudioManager.h"
#include "online/BackendManager.h"
#include "versus/lobby/account/AccountFacts.h"
#include "versus/lobby/account/AccountPanel.h"
#include "versus/lobby/base/LobbyPanels.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kShownY = 170, kHiddenY = -130;

}  // namespace

// The root starts at kHiddenY and stays there until SwapLoginAndInfo is called. The click handlers
// ask for lobby.Account() only when clicked, because the account panel that owns this header is
// still being built here.
AccountHeader::AccountHeader(LobbyPanels& lobby)
    : root_(lobby.page.AddChild("AccountHeader", {0, kHiddenY}).Anchor({0.5f, 0})),
      loginButton_(AddButton(root_, "LoginButton", {}, {560, 140}, GetText("VersusLogInBtn"), palette::kAmber)
                       .SetIcon(icons::kPerson)
                       .OnClick([&lobby] { lobby.Account().ShowPlayerSettings(); })
                       .GetObject()),
      playerInfo_(AddPanel(root_, "PlayerInfoGroup", {}, {LobbyScreen::kPanelWidth, 210})),
      accountButton_(
          AddRoundButton(playerInfo_, "AccountSettings", {-370, 0}, 136, icons::kPerson, palette::kAmber)),
      name_(AddLabel(playerInfo_, {25, 52}, {590, 76}, "", type::kValue.Left())),
      mail_(AddLabel(playerInfo_, {25, -6}, {590, 46}, "", type::kCaption.Left())),
      id_(AddLabel(playerInfo_, {25, -56}, {590, 50}, "",
                   type::kValue.Sized(36).In(palette::kAmberText).Left())) {
  accountButton_.OnClick([&lobby] { lobby.Account().ShowPlayerSettings(); });
  AddRoundButton(playerInfo_, "IdInfo", {390, 0}, 104, icons::kQuestion).OnClick([&lobby] {
    lobby.Account().ShowIdInfoPanel();
  });
}

void AccountHeader::Fill() {
  const bool gameServices = MyAccount().GetCurrentUserProvider() == LoginProviderCode::GameServices;
  accountButton_.SetIcon(gameServices ? kGameServicesIcon : icons::kPerson);
  ShowMyName(name_);
  ShowMyMail(mail_);
  id_.text = "ID: " + ShownNumber();
  // Fill asks to be called again only while the number is missing, so the call that finds it ends
  // the chain.
  if (ShownNumber().empty()) BackendManager::Instance().record.UserNumRetrieved = {*this, [this] { Fill(); }};
}

void AccountHeader::SwapLoginAndInfo() {
  const bool signedIn = MyAccount().SignedIn();
  // The two flags are opposites, so exactly one of the pair is active before the root moves.
  loginButton_.SetActive(!signedIn);
  playerInfo_.SetActive(signedIn);
  if (signedIn) Fill();
  tween::MoveY(root_, kShownY, LobbyScreen::kAnimTime).With(Ease::OutCubic);
}

void AccountHeader::StartLoginAndInfoSwap() {
  AudioManager::PopupOut();
  SlideOut().Then([this] {
    AudioManager::PopupIn();
    SwapLoginAndInfo();
  });
}

Tween AccountHeader::SlideOut() {
  // A slide in may still be running and would work against this one on the same root.
  tween::Cancel(root_);
  return tween::MoveY(root_, kHiddenY, LobbyScreen::kAnimTime).With(Ease::InCubic);
}

}  // namespace tavomi
