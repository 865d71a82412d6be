#include "menus/base/MainMenuBtns.h"

#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/ui/Touchable.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

using namespace palette;
using enum BtnCode;

struct ButtonLook {
  BtnCode code;
  const char* name;
  std::string_view key;
  Paint paint;
  Sprite icon;
};

constexpr ButtonLook kLooks[] = {
    {Play, "Play", TextKey("MenuBtnStart"), kGreen},
    {Solo, "Solo", TextKey("MenuBtnSolo"), kGreen, icons::kPlay},
    {Zen, "Zen", TextKey("MenuBtnZen"), kBlue, "menu/zen"},
    {Versus, "Versus", TextKey("MenuBtnVersus"), kBlue},
    {Scores, "Scores", TextKey("MenuBtnScores"), kRaised, icons::kTrophy},
    {Settings, "Settings", TextKey("MenuBtnSettings"), kRaised, icons::kGear},
    {Tutorials, "Tutorials", TextKey("MenuBtnTuto"), kRaised, icons::kQuestion},
    {About, "About", TextKey("MenuBtnAbout"), kRaised, icons::kInfo},
    {SoloTuto, "SoloTuto", TextKey("MenuBtnSoloTuto"), kGreen, icons::kPerson},
    {VsTuto, "VsTuto", TextKey("MenuBtnVsTuto"), kBlue, icons::kFriends},
    {Store, "Store", TextKey("MenuBtnStore"), kAmber},
    {TrapsTuto, "TrapsTuto", TextKey("MenuBtnTrapTuto"), kViolet, icons::kSkull},
    {IceTuto, "IceTuto", TextKey("MenuBtnIceTuto"), kRaised},
    {BigTuto, "BigTuto", TextKey("MenuBtnBigTuto"), kRaised},
    {EyeTuto, "EyeTuto", TextKey("MenuBtnEyeTuto"), kRaised},
    {MagTuto, "MagTuto", TextKey("MenuBtnMagTuto"), kRaised},
    {SpyTuto, "SpyTuto", TextKey("MenuBtnSpyTuto"), kRaised},
    {BombTuto, "BombTuto", TextKey("MenuBtnBombTuto"), kRaised},
    {Challenges, "Challenges", TextKey("MenuBtnChallenges"), kViolet},
    {TavomiSays, "TavomiSays", TextKey("TavomiSaysBtnTxt"), kViolet, "menu/speech"},
    {Dictation, "Dictation", TextKey("DictationBtnTxt"), kBlue, "menu/pen"},
    {WordList, "WordList", TextKey("WordListBtnTxt"), kAmber, "menu/list"},
    {NoRepeat, "NoRepeat", TextKey("NoRepeatBtnTxt"), kGold, "menu/no-repeat"},
    {BombChallenge, "BombChallenge", TextKey("BombChallengeBtnTxt"), Color::Hex(0xf08a92), "menu/bomb"},
    {DailyReward, "DailyReward", TextKey("DailyRewardBtn"), kGold, icons::kGift},
};

const ButtonLook& LookOf(BtnCode code) { return *std::ranges::find(kLooks, code, &ButtonLook::code); }

Button& Bind(Button& button, BtnCode code, const MenuAction& selected) {
  TouchableOf(button.GetObject()).Down.Connect(button, [](const Pointer&) { AudioManager::AudioTouch(); });
  return button.OnClick([=] { selected(code); });
}

}  // namespace

Button& AddMenuButton(Object& parent, BtnCode code, Vec2 position, Vec2 size, const MenuAction& selected) {
  const ButtonLook& look = LookOf(code);
  return Bind(AddButton(parent, look.name, position, size, GetText(look.key), look.paint).SetIcon(look.icon),
              code, selected);
}

Button& AddSmallMenuButton(Object& parent, BtnCode code, Vec2 position, const MenuAction& selected) {
  const ButtonLook& look = LookOf(code);
  AddLabel(parent, position - Vec2(0, 104), {232, 44}, GetText(look.key), type::kCaption.Sized(32)).NoWrap();
  return Bind(AddIconButton(parent, look.name, position, {140, 140}, look.icon, look.paint), code, selected);
}

}  // namespace tavomi
