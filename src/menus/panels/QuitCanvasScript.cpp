/*
 * Runs one popup at a time, which slides up from below the screen. showing_ tells which subject is
 * up, and canInteract_ is false while the card moves, so that requests made during a slide are
 * dropped. The green button calls QuitRequest whatever the subject, and that method decides by
 * showing_ whether to ask, to close or to quit. Once a quit is confirmed, canInteract_ is not set
 * again.
 */
#include "menus/panels/QuitCanvasScript.h"

#include "core/audio/AudioManager.h"
#include "core/profile/SaveData.h"
#include "core/text/LangManager.h"
#include "engine/Engine.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kWidth = 920, kTextWidth = 800;
constexpr float kShownY = -60, kHiddenY = -1750, kQuitY = 1600;
constexpr float kSlideSeconds = 0.4f;

struct ChallengeInfo {
  Sprite icon;
  std::string_view title, description;
};

/// In the order of their buttons.
constexpr ChallengeInfo kChallenges[] = {
    {"menu/speech", TextKey("TavomiSaysMoreInfoTitle"), TextKey("TavomiSaysMoreInfoDesc")},
    {"menu/pen", TextKey("DictationMoreInfoTitle"), TextKey("DictationMoreInfoDesc")},
    {"menu/list", TextKey("WordListMoreInfoTitle"), TextKey("WordListMoreInfoDesc")},
    {"menu/no-repeat", TextKey("NoRepeatMoreInfoTitle"), TextKey("NoRepeatMoreInfoDesc")},
    {"menu/bomb", TextKey("BombChallengeMoreInfoTitle"), TextKey("BombChallengeMoreInfoDesc")},
};

/// As high as its text needs, with room for a row of buttons at the bottom.
Object& AddCard(Object& parent, Paint accent, Sprite icon, std::string title, std::string description) {
  // The height is not known yet, so the emblem and the title are anchored to the top edge and
  // follow it when the height is set below.
  Object& card = AddPanel(parent, "QuitPopup", {0, kHiddenY}, {kWidth, 0});
  Slab& emblem = AddSlab(card, {}, {180, 190}, accent, kFullyRound);
  emblem.GetObject().Anchor({0.5f, 1});
  AddIcon(emblem.Face(), {}, 110, icon, accent.Ink());
  AddLabel(card, {0, -165}, {kTextWidth, 90}, std::move(title), type::kHeading.Sized(62))
      .GetObject()
      .Anchor({0.5f, 1});

  Label& text = AddLabel(card, {0, -5}, {}, std::move(description), type::kBody.Sized(42));
  text.GetObject().size = {kTextWidth, text.PreferredSize(kTextWidth).y + 10};
  // A text box 310 high gives a card of 790.
  card.size.y = text.GetObject().size.y + 480;
  return card;
}

}  // namespace

QuitCanvasScript::QuitCanvasScript() : backdrop_(AddDimmer(GetObject(), "QuitBackPanel")) {}

void QuitCanvasScript::GrannyInfo() {
  Show(Subject::Zen, "menu/zen", TextKey("ZenInfoTitle"), TextKey("ZenInfoDesc"));
}

void QuitCanvasScript::Challengeinfo(BtnCode challenge) {
  // The index counts from TavomiSays, so the button codes must run in the same order as
  // kChallenges, and `challenge` must be one of its five.
  const ChallengeInfo& info = kChallenges[IndexFrom(BtnCode::TavomiSays, challenge)];
  Show(Subject::Challenge, info.icon, info.title, info.description);
}

void QuitCanvasScript::Show(Subject subject, Sprite icon, std::string_view titleKey,
                            std::string_view descriptionKey) {
  if (!canInteract_ || showing_ != Subject::None) return;
  canInteract_ = false;
  showing_ = subject;

  const bool quit = subject == Subject::Quit;
  box_ = AddCard(GetObject(), quit ? palette::kRaised : Paint(palette::kBlue), icon, GetText(titleKey),
                 GetText(descriptionKey));
  const auto addButton = [&](const char* name, float x, std::string text, Paint paint) -> Button& {
    // Puts the buttons 120 above the card's bottom edge: a card 790 high has that edge at -395
    // from its centre, and the buttons at -275.
    return AddButton(*box_, name, {x, 120 - box_->size.y / 2}, {380, 140}, std::move(text), paint);
  };
  Button& ok =
      addButton("InfoOk", quit ? 200 : 0, GetText(quit ? "QuitPanelBtn" : "ZenInfoBtn"), palette::kGreen);
  ok.OnClick([this] { QuitRequest(); });
  if (quit) {
    ok.GetObject().Add<SaveData>();
    addButton("CancelQuit", -200, "", palette::kRaised).SetIcon(icons::kClose).OnClick([this] {
      DismissRequest();
    });
  }

  backdrop_.Show();
  AudioManager::PopupIn();
  tween::MoveY(*box_, kShownY, kSlideSeconds).With(Ease::OutCubic).Then([this] { canInteract_ = true; });
}

void QuitCanvasScript::QuitRequest() {
  if (!canInteract_) return;
  if (showing_ == Subject::None)
    return Show(Subject::Quit, icons::kHome, TextKey("QuitPanelTitle"), TextKey("QuitPanelDesc"));
  if (showing_ != Subject::Quit) return SlideOut();

  canInteract_ = false;
  AudioManager::PopupOut();
  // The card leaves upwards, unlike a dismissed one, and the request to quit waits until it has
  // gone. The backdrop stays up meanwhile.
  tween::MoveY(*box_, kQuitY, kSlideSeconds).With(Ease::OutCubic).Then([] { Engine::Get().RequestQuit(); });
}

void QuitCanvasScript::DismissRequest() {
  if (!canInteract_ || showing_ == Subject::None) return;
  SlideOut();
}

void QuitCanvasScript::SlideOut() {
  canInteract_ = false;
  backdrop_.Hide();
  AudioManager::PopupOut();
  // showing_ keeps its subject until the card is destroyed, so Showing still reports it during the
  // slide, and no new card can take its place in box_ before then.
  tween::MoveY(*box_, kHiddenY, kSlideSeconds).With(Ease::InCubic).Then([this] {
    box_->Destroy();
    showing_ = Subject::None;
    canInteract_ = true;
  });
}

}  // namespace tavomi
