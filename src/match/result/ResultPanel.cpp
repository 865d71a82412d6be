/*
 * Builds the frame of the result below the screen's edge and moves it in and out. The constructor
 * makes the parts but leaves the screen inactive, so that a view can fill the pages first; SlideIn
 * then adds the heading and shows everything. The backdrop belongs to the screen and fades in
 * place, while the card, emblem and buttons hang on LostGroup and slide together. The two free
 * functions at the end build the rows and the medal that views put on the pages.
 */
#include "match/result/ResultPanel.h"

#include "board/hud/DrawOrders.h"
#include "core/audio/AudioManager.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Clip kHighscore{"result/highscore"};

constexpr float kEntryDelay = 0.5f;
constexpr float kOffScreenY = 2200;
constexpr Vec2 kCardSize{940, 1160};
constexpr float kCardY = 90;
constexpr float kButtonsY = -605, kButtonHeight = 160;
// The card's top edge is at 90 + 580 = 670, so the emblem's centre rests at 798.
constexpr float kEmblemY = kCardY + kCardSize.y / 2 + 128;
constexpr float kEmblemDrop = 260, kEmblemDroop = 7;
constexpr float kRowWidth = 820;

Object& AddScreen(Object& canvas) {
  // The backdrop starts transparent, and SlideIn fades it to full.
  Object& screen = AddPanel(canvas, "Result", {}, {}, palette::kBackground.WithAlpha(0), 0).Stretch();
  screen.order = order::kPopups;
  screen.SetActive(false);
  return screen;
}

}  // namespace

ResultPanel::ResultPanel(Object& canvas)
    : screen(AddScreen(canvas)),
      LostGroup(screen.AddChild("LostGroup", {0, -kOffScreenY})),
      card(AddPanel(LostGroup, "ResultCard", {0, kCardY}, kCardSize)),
      pages(card.Add<LostPopDragHandler>(Vec2(0, 44))),
      SocialBtns(card.AddChild("SocialBtns", kCardSize / 2.f - Vec2(85), Vec2(110))),
      purse(card),
      menu(AddIconButton(LostGroup, "Menu", {-330, kButtonsY}, {280, kButtonHeight}, icons::kHome)),
      retry(AddButton(LostGroup, "Retry", {155, kButtonsY}, {630, kButtonHeight}, "", palette::kGreen)) {}

// Adds the title, subtitle and emblem as new objects on every call, so it is meant to run once for
// each panel.
void ResultPanel::SlideIn(const Heading& heading, float seconds) {
  AddTitlePill(card, heading.title, heading.paint, 600);
  AddLabel(card, {0, 470}, {620, 60}, heading.subtitle, type::kCaption.Sized(36));
  Object& emblem = AddPicture(LostGroup, {0, kEmblemY + kEmblemDrop}, Vec2(210), heading.emblem).GetObject();
  // Moved to the front of the sibling list, ahead of the card.
  emblem.SetSiblingIndex(0);
  // The emblem drops 260 within the group while the group itself rises. A proud one rests at 798,
  // any other 7 lower.
  tween::MoveY(emblem, kEmblemY - (heading.proud ? 0 : kEmblemDroop), 0.6f).With(Ease::OutQuint).Delay(0.3f);

  screen.SetActive(true);
  tween::Fade(*screen.Get<Graphic>(), 1, seconds).Delay(kEntryDelay);
  tween::MoveY(LostGroup, 0, seconds).With(Ease::OutCubic).Delay(kEntryDelay);
}

// The group leaves by the top for a retry and by the bottom for the menu. The screen stays active,
// with its backdrop in place.
void ResultPanel::SlideOut(bool upwards) {
  tween::MoveY(LostGroup, upwards ? kOffScreenY : -kOffScreenY, 0.4f).With(Ease::InBack);
}

// The sound leads, and the confetti follows 0.6 seconds later.
Routine ResultPanel::ConfetiPop() {
  co_await Seconds(0.1f);
  AudioManager::PlaySingle(kHighscore);
  co_await Seconds(0.6f);
  Particles& rain = AddConfettiRain(screen, 3);
  rain.GetObject().SetSiblingIndex(0);
  rain.Play();
  AddConfetti(screen, {0, kEmblemY - 150}, 60).Play();
}

Label& AddStatRow(Object& page, float y, std::string caption, std::string value, bool first, Sprite icon) {
  constexpr float kIconSize = 60, kIconRoom = 84;
  Object& row = page.AddChild("Row", {0, y}, {kRowWidth, kRowHeight});
  if (!first) AddDivider(row, {0, kRowHeight / 2}, kRowWidth);
  // Puts the icon's left edge flush with the row's, at -410.
  if (icon) AddPicture(row, {(kIconSize - kRowWidth) / 2, 0}, Vec2(kIconSize), icon);

  // A long value, such as a word, takes its room from the caption.
  Label& valueLabel = AddLabel(row, {}, {kRowWidth, 90}, std::move(value), type::kValue.Right()).NoWrap();
  const float left = -kRowWidth / 2 + (icon ? kIconRoom : 0);
  // The caption gets what the value leaves, less a gap of 20. A value narrower than 160 still
  // reserves 160, so short values give captions of equal width: without an icon, 820 - 160 - 20 =
  // 640.
  const float width = kRowWidth / 2 - left - std::max(valueLabel.PreferredSize().x, 160.f) - 20;
  AddLabel(row, {left + width / 2, 0}, {width, 90}, std::move(caption), type::kQuiet.Left());
  return valueLabel;
}

Object& AddScoreMedal(Object& page, float y, int score, Paint laurels) {
  Object& medal = page.AddChild("ScoreMedal", {0, y});
  const Label& number = AddLabel(medal, {}, {560, 260}, GroupedNumber(score), type::kHuge).NoWrap();
  // The laurels keep 70 from the number's edge, but never come nearer to the centre than 180. A
  // number 300 wide puts them at 220 on either side.
  const float x = std::max(number.Layout().Bounds().Size().x / 2, 110.f) + 70;
  AddIcon(medal, {-x, -8}, 230, Sprite{"result/laurel"}, laurels);
  AddIcon(medal, {x, -8}, 230, Sprite{"result/laurel"}, laurels).flipX = true;
  return medal;
}

}  // namespace tavomi
