/*
 * Builds four buttons to the left of their resting place, binds each to its LobbyButton code and
 * slides them in and out. The first two are run by Switch objects, which keep no copy of the
 * setting: Value reads Prefs afresh, and Step writes the next value and then redraws. Search hands
 * both settings and the profile's TotalScore to ChooseVariations, so a quick match goes by what is
 * stored at that moment.
 */
#include "versus/lobby/LobbyMenu.h"

#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "platform/Prefs.h"
#include "versus/lobby/VersusMenuManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kCheckOn = "lobby/check-on", kCheckOff = "lobby/check-off", kCheckAny = "lobby/check-any";
constexpr float kOutPos = 1120;
constexpr float kWidth = 840;
// Indexed by a button's place in buttons_, with no bounds check: a fifth button needs a fifth
// entry in both arrays.
constexpr std::array kInDelays{0.1f, 0.2f, 0.3f, 0.4f};
constexpr std::array kOutDelays{0.f, 0.075f, 0.15f, 0.25f};

Button& AddRow(VersusMenuManager& lobby, std::string name, LobbyButton code, float y, float height,
               Paint paint) {
  Button& button = AddButton(lobby.page, std::move(name), {-kOutPos, y}, {kWidth, height}, "", paint);
  return MultiplayerButtons::Bind(button, lobby, code);
}

Button& Illustrated(Button& button, Sprite picture, std::string text, Paint paint) {
  AddPicture(button.Face(), {-290, 0}, {170, 150}, picture);
  AddLabel(button.Face(), {100, 0}, {560, 160}, std::move(text), type::kHeading.Sized(64).In(paint.Ink()));
  return button;
}

}  // namespace

// buttons_ must stay declared before the switches, which draw on entries 0 and 1 during their own
// construction. This runs while the manager's members are still being built, so only what its
// LobbyPanels base holds, such as page, may be used here.
LobbyMenu::LobbyMenu(VersusMenuManager& lobby)
    : buttons_{&AddRow(lobby, "BetBtn", LobbyButton::Bets, 200, 150, palette::kRaised),
               &AddRow(lobby, "BadgesBtn", LobbyButton::Badges, 28, 150, palette::kRaised),
               &Illustrated(AddRow(lobby, "QuickMatch", LobbyButton::QuickMatch, -225, 230, palette::kGreen),
                            "lobby/quick-match", GetText("QuickMatchTitle"), palette::kGreen),
               &Illustrated(AddRow(lobby, "FriendMatch", LobbyButton::FriendMatch, -466, 200, palette::kBlue),
                            "lobby/friend-match", GetText("FriendMatchTitle"), palette::kBlue)},
      bets_(*buttons_[0], {pref::kWantBet, "lobby/bets", TextKey("BetsOn"), TextKey("BetsOff")}),
      badges_(*buttons_[1], {pref::kWantBadges, "lobby/badges", TextKey("BadgesOn"), TextKey("BadgesOff")}) {}

void LobbyMenu::AnimIn() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    tween::MoveX(buttons_[i]->GetObject(), 0, LobbyScreen::kAnimTime).With(Ease::OutBack).Delay(kInDelays[i]);
  }
}

void LobbyMenu::AnimOut() const {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    Object& button = buttons_[i]->GetObject();
    // The slide in may still be running or waiting out its delay; left alone, it would pull the
    // button back to 0 against the slide out.
    tween::Cancel(button);
    tween::MoveX(button, -kOutPos, LobbyScreen::kAnimTime).With(Ease::InBack).Delay(kOutDelays[i]);
  }
}

VariationSearch LobbyMenu::Search() const {
  return ChooseVariations(bets_.Value(), badges_.Value(), Data().profile.TotalScore);
}

LobbyMenu::Switch::Switch(Button& button, Feature feature)
    : feature_(feature),
      label_(AddLabel(button.Face(), {20, 0}, {520, 120}, "", type::kValue.Left())),
      mark_(AddPicture(button.Face(), {340, 0}, {88, 88}, {})) {
  AddPicture(button.Face(), {-330, 0}, {104, 104}, feature.picture);
  Draw();
}

VersusPreference LobbyMenu::Switch::Value() const {
  // Nothing stored counts as On. A stored number outside the three, say 7, is passed on as it is:
  // Draw shows it as on, and the next Step stores 1.
  return VersusPreference{Prefs::GetInt(feature_.pref, static_cast<int>(VersusPreference::On))};
}

void LobbyMenu::Switch::Step() {
  Prefs::SetInt(feature_.pref, static_cast<int>(Next(Value())));
  Draw();
}

void LobbyMenu::Switch::Draw() {
  const bool off = Value() == VersusPreference::Off, any = Value() == VersusPreference::Any;
  // Any shares one text between both switches, so a Feature brings only its on and off keys.
  label_.text = GetText(any ? TextKey("Whatever") : off ? feature_.offKey : feature_.onKey);
  mark_.SetSprite(any ? kCheckAny : off ? kCheckOff : kCheckOn);
}

}  // namespace tavomi
