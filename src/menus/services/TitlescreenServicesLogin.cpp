/*
 * Builds a settings row whose button signs in to the game services or out of them. Each accepted
 * press asks the services which of the two applies, and UpdateButon sets the caption and paint
 * from the outcome: at once after signing out, and when the callback arrives after signing in.
 */
#include "menus/services/TitlescreenServicesLogin.h"

#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "online/services/GameServicesLink.h"
#include "widgets/Widgets.h"

namespace tavomi {

TitlescreenServicesLogin::TitlescreenServicesLogin(Button& button) : MyImg(button) {
  MyImg.OnClick([this] { Pressed(); });
}

void TitlescreenServicesLogin::OnFirstFrame() {
  // Until then the button keeps the paint that it was made with.
  if (GameServicesLink::Instance().IsAuthenticated()) return UpdateButon(true);
  MyImg.SetText(GetText("SettingsConnectBtn"));
}

void TitlescreenServicesLogin::Pressed() {
  AudioManager::AudioTouch();
  if (!clickable) return;
  // Locked before the branch, so that signing in and signing out share the 0.5 s. A press refused
  // by the lock has already made its sound.
  clickable = false;
  After("Clickable", 0.5f, [this] { clickable = true; });
  GameServicesLink& services = GameServicesLink::Instance();
  if (services.IsAuthenticated()) {
    services.GameServicesSignOut();
    UpdateButon(false);
    return;
  }
  MyImg.SetText(GetText("SettingsWaitingBtn"));
  services.SocialSignIn({*this, [this](bool signedIn) { UpdateButon(signedIn); }});
}

void TitlescreenServicesLogin::UpdateButon(bool signedIn) {
  MyImg.SetText(GetText(signedIn ? "SettingsUnlinkBtn" : "SettingsConnectBtn"));
  MyImg.SetPaint(signedIn ? ColorOn : kGrey);
}

TitlescreenServicesLogin& AddServicesLoginButton(Object& parent, Vec2 position, float width) {
  Object& row = parent.AddChild("ServicesRow", position, {width, 130});
  AddIcon(row, {-width / 2 + 45, 0}, 64, icons::kTrophy, palette::kGoldText);
  AddLabel(row, {-width / 4 + 40, 0}, {width / 2 - 90, 110}, GetText("SettingsServicesTitle"),
           type::kBody.Sized(38).Left());
  // With a width of 860 the button spans 10 to 420 and the caption -345 to -5, so the two do not
  // touch.
  Button& button = AddButton(row, "TitlescreenServicesLogin", {width / 4, 0}, {width / 2 - 20, 120},
                             GetText("SettingsConnectBtn"));
  return row.Add<TitlescreenServicesLogin>(button);
}

}  // namespace tavomi
