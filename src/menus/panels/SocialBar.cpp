/*
 * Moves a bar with a round button and five links between three heights: hidden, closed and open.
 * socialOut_ records whether the links are open, and it has to be set before MoveTo is called,
 * because the end of the move reads it. The lock is only asked, never taken, and only for taps;
 * Slide and Close pass it by.
 */
#include "menus/panels/SocialBar.h"

#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "core/text/LangManager.h"
#include "menus/base/MainMenuBtns.h"
#include "platform/Platform.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kSocialMoveIn{"menu/social-in"};
constexpr Clip kSocialMoveOut{"menu/social-out"};

// Five links 122 apart put the last one 610 below the button, so with the bar at 730 it stands at
// 120, where the button was.
constexpr float kHiddenY = -90, kClosedY = 120, kOpenY = 730;
constexpr Vec2 kLinkSize{560, 110};
constexpr float kLinkPitch = 122;
constexpr float kDimmed = 0.6f;

struct Link {
  const char* name;
  std::string_view key;
  Sprite icon;
  /// None for the privacy statement, which has a page for each language.
  std::string Settings::*page;
};

constexpr Link kLinks[] = {
    {"GameSocialPage", TextKey("SocialGamePage"), "menu/like", &Settings::gameSocialPage},
    {"GameMicroblogPage", TextKey("SocialGameNews"), "menu/speech", &Settings::gameMicroblogPage},
    {"MakerSocialPage", TextKey("SocialMakerPage"), icons::kFriends, &Settings::makerSocialPage},
    {"MakerBlogPage", TextKey("SocialMakerBlog"), "menu/pen", &Settings::makerBlogPage},
    {"PrivacyStatement", TextKey("SocialPrivacy"), icons::kLock, nullptr},
};

void Open(const Link& link) {
  AudioManager::AudioTouch();
  if (!link.page) return Data().OpenPrivacyStatementInBrowser();
  Platform::Get().device.OpenUrl(Platform::Get().settings.*link.page);
}

}  // namespace

SocialBar::SocialBar(Object& canvas, const MenuLock& lock)
    : lock_(lock),
      dimmer_(AddDimmer(canvas, "SocialDimmer")),
      bar_(canvas.AddChild("SocialBar", {90, kHiddenY}).Anchor({0, 0})),
      links_(bar_.AddChild("SocialBtns")) {
  AddRoundButton(bar_, "Social", {}, kLinkSize.y, "menu/like").OnClick([this] { ShowSocialNetworks(); });
  // Lines up the left edges: a link centred on 225 starts at 225 - 280 = -55, as the round button
  // does.
  Vec2 position((kLinkSize.x - kLinkSize.y) / 2, 0);
  for (const Link& link : kLinks) {
    position.y -= kLinkPitch;
    // The handler may hold `link` by reference, since kLinks lives as long as the program.
    AddButton(links_, link.name, position, kLinkSize, GetText(link.key), palette::kBlue)
        .SetTextSize(38)
        .SetIcon(link.icon)
        .OnClick([&link] { Open(link); });
  }
  links_.SetActive(false);
  dimmer_.OnClick([this] {
    // ShowSocialNetworks toggles, so without this check a tap while the dimmer goes away would
    // open the links again.
    if (socialOut_) ShowSocialNetworks();
  });
}

void SocialBar::Slide(bool in, float delay) {
  if (std::exchange(socialOut_, false)) dimmer_.Hide();
  MoveTo(in ? kClosedY : kHiddenY, in ? Ease::OutBack : Ease::InBack, delay);
}

void SocialBar::ShowSocialNetworks() {
  if (lock_.CanChange()) Toggle();
}

void SocialBar::Toggle() {
  socialOut_ = !socialOut_;
  AudioManager::PlaySingle(socialOut_ ? kSocialMoveIn : kSocialMoveOut);
  if (socialOut_) {
    links_.SetActive(true);
    dimmer_.Show(kDimmed);
  } else {
    dimmer_.Hide();
  }
  MoveTo(socialOut_ ? kOpenY : kClosedY, socialOut_ ? Ease::OutQuart : Ease::InQuart, 0);
}

void SocialBar::Close() {
  if (socialOut_) Toggle();
}

void SocialBar::MoveTo(float y, Ease ease, float delay) {
  tween::Cancel(bar_);
  // socialOut_ is read when the move ends, not when it starts, so the links stay in sight while
  // the bar sinks and are switched off only then.
  tween::MoveY(bar_, y, kAnimTime).With(ease).Delay(delay).Then([this] { links_.SetActive(socialOut_); });
}

}  // namespace tavomi
