#include "widgets/language/DownloadFailPanel.h"

#include "core/audio/AudioManager.h"
#include "core/text/Typesetting.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kMenuSize{950, 600};
constexpr Vec2 kTutorialSize{950, 715};
/// Of the card's top edge.
constexpr float kShownY = 590;
constexpr float kHiddenY = -1200;
constexpr float kRim = 10;
constexpr float kSlideSeconds = 0.4f;
constexpr float kBackdropAlpha = 0.4f;
constexpr float kBackdropSeconds = 0.3f;

/// Dark in both themes, for the sake of the colours in its texts.
constexpr Color kBodyColor = Color::Hex(0x14161b);
constexpr TypeStyle kAdvice = type::kBody.Sized(36).In(palette::kPale);

constexpr Vec2 kTop{0.5f, 1};
constexpr Vec2 kBottom{0.5f, 0};

}  // namespace

DownloadFailPanel::DownloadFailPanel(const LanguagePanelTexts& texts, LangCode lang, bool onMenu)
    : backdrop_(AddDimmer(GetObject(), "DownloadFailBlackBg")),
      card_(AddPanel(GetObject(), "DownloadFailPanel", {0, kHiddenY}, onMenu ? kMenuSize : kTutorialSize,
                     palette::kRed)) {
  card_.pivot = kTop;
  AddAdvice(texts, lang, onMenu);
  AddButtons(texts, onMenu);
  card_.SetActive(false);
}

void DownloadFailPanel::AddAdvice(const LanguagePanelTexts& texts, LangCode lang, bool onMenu) {
  constexpr float kHeaderHeight = 104;
  Object& body = AddBox(card_, {}, {}, kBodyColor, kPanelRadius - kRim).GetObject();
  body.Stretch({kRim, (kHeaderHeight + kRim) / 2}).position.y = (kRim - kHeaderHeight) / 2;
  Label& title = AddLabel(card_, {0, -kHeaderHeight / 2}, {880, 90}, texts.failureTitle,
                          type::kValue.Sized(44).In(kBodyColor));
  title.NoWrap().GetObject().Anchor(kTop);
  AddLabel(card_, {0, onMenu ? -270 : -254}, {870, 260}, Typeset(texts.failureAdvice, lang), kAdvice.Left())
      .GetObject()
      .Anchor(kTop);
  if (!onMenu)
    AddLabel(card_, {0, -456}, {870, 135}, Typeset(texts.tutorialAdvice, lang), kAdvice.Left())
        .GetObject()
        .Anchor(kTop);
}

void DownloadFailPanel::AddButtons(const LanguagePanelTexts& texts, bool onMenu) {
  const auto place = [this](Button& button, const Signal<>* pressed) {
    button.GetObject().Anchor(kBottom);
    button.OnClick([this, pressed] {
      Hide();
      if (pressed) pressed->Emit();
    });
  };
  if (onMenu) {
    place(AddIconButton(card_, "DownFailClose", {-345, 96}, {180, 124}, icons::kClose), nullptr);
    place(AddButton(card_, "TryAgain", {102, 96}, {666, 124}, texts.retry, palette::kGreen), &RetryPressed);
  } else {
    place(AddButton(card_, "TryAgain", {-180, 96}, {510, 124}, texts.retry), &RetryPressed);
    place(AddButton(card_, "PlayInEnglish", {267, 96}, {336, 124}, texts.play, palette::kGreen),
          &PlayInEnglishPressed);
  }
}

void DownloadFailPanel::Show() {
  // A retry can fail before the notice has gone; it then comes in anew.
  slide_.Cancel();
  card_.position.y = kHiddenY;
  card_.SetActive(true);
  card_.touchable = true;
  AudioManager::PopupIn();
  backdrop_.Show(kBackdropAlpha, kBackdropSeconds);
  slide_ = tween::MoveY(card_, kShownY, kSlideSeconds).With(Ease::OutCubic);
}

void DownloadFailPanel::Hide() {
  if (!IsUp()) return;
  slide_.Cancel();
  card_.touchable = false;
  AudioManager::PopupOut();
  backdrop_.Hide(kBackdropSeconds);
  slide_ = tween::MoveY(card_, kHiddenY, kSlideSeconds).With(Ease::InCubic).Then([this] {
    card_.SetActive(false);
  });
}

}  // namespace tavomi
