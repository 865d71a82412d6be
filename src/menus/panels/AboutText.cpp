/*
 * Builds the panel with the game's text, in a scrolling view above one button for the credits and
 * one for closing. Opening and closing both keep the menu lock until the fade ends. Taps take the
 * lock themselves, through DismissPanel when they close the panel, whereas callers of the public
 * methods must already hold it.
 */
#include "menus/panels/AboutText.h"

#include "core/audio/AudioManager.h"
#include "core/text/LangManager.h"
#include "engine/ui/ScrollView.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kTextSize{780, 640};

void AddScrollingText(Object& card) {
  Object& view = card.AddChild("AboutScroll", {0, 60}, kTextSize);
  Label& text = AddLabel(view, {}, kTextSize, GetText("AboutTxt"), type::kBody.Sized(42));
  // The height never falls below the view's 640, while a longer text, of say 900, gets its full
  // height and leaves 260 to scroll.
  text.GetObject().size.y = std::max(kTextSize.y, text.PreferredSize(kTextSize.x).y);
  view.Add<ScrollView>().SetContent(text.GetObject());
}

}  // namespace

AboutText::AboutText(Object& popups, MenuLock& lock)
    : lock_(lock), panel_(popups, "AboutText", [this] { DismissPanel(); }) {
  Object& card = AddPanel(panel_.Content(), "AboutCard", {0, -20}, {900, 1000});
  AddTitlePill(card, "Tavomi");
  AddScrollingText(card);
  AddButton(card, "Credits", {-200, -375}, {380, 140}, GetText("AboutCreditsBtn")).OnClick([this] {
    if (!lock_.Take()) return;
    AudioManager::AudioTouch();
    CreditsPressed.Emit();
  });
  AddButton(card, "CloseAbout", {200, -375}, {380, 140}, GetText("ZenInfoBtn"), palette::kGreen)
      .OnClick([this] { DismissPanel(); });
}

void AboutText::ShowWhatsNewCanvas() {
  AudioManager::AudioTouch();
  panel_.Open([this] { lock_.InteractOn(); });
}

void AboutText::DismissPanel() {
  if (lock_.Take()) HideWhatsNewCanvas();
}

void AboutText::HideWhatsNewCanvas() {
  AudioManager::AudioTouch();
  panel_.Close([this] { lock_.InteractOn(); });
}

}  // namespace tavomi
