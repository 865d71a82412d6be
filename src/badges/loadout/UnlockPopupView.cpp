/*
 * Dresses one set of widgets as any of the popup's three faces. Each face first calls Fill, which
 * resets the colours, texts, progress place, restore button and bar, so that nothing stays from
 * the face before. It then sets its icon, makes its own changes and ends with SetButtons for the
 * bottom row. The order matters, since Fill would undo changes made ahead of it.
 */
#include "badges/loadout/UnlockPopupView.h"

#include "core/badges/Catalogue.h"
#include "core/badges/Goals.h"
#include "widgets/BadgeIcon.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Vec2 kSize{880, 720};
constexpr float kInnerWidth = 772;
constexpr float kButtonY = -248;
constexpr float kButtonHeight = 136;
constexpr float kBackWidth = 150;
constexpr float kBackRoom = kBackWidth + 22;
constexpr Vec2 kIconPlace{0, 390};

constexpr Color kGrey = Color::Bytes(58, 58, 58), kGreyBackground = Color::Bytes(45, 45, 45);
constexpr Color kBlue = Color::Bytes(88, 108, 137), kBlueBackground = Color::Bytes(65, 83, 110);
constexpr Color kTrack = Color::Bytes(84, 84, 84);
constexpr Sprite kSlotIcon{"loadout/new-slot"};

/// From the second slot on.
constexpr std::array kSlotTitles{TextKey("Slot2Title"), TextKey("Slot3Title"), TextKey("Slot4Title"),
                                 TextKey("Slot5Title"), TextKey("Slot6Title")};
constexpr std::array kSlotDescs{TextKey("Slot2Desc"), TextKey("Slot3Desc"), TextKey("Slot4Desc"),
                                TextKey("Slot5Desc"), TextKey("Slot6Desc")};

// A total reads like "3 / 10", while a record shows the best result alone, after its label. Other
// kinds have no number to show, only a dash.
std::string ProgressText(const BadgeGoal& goal) {
  switch (goal.kind) {
    case BadgeGoal::Kind::Total: return fmt::format("{} / {}", goal.progress, goal.target);
    case BadgeGoal::Kind::Record: return fmt::format("{} {}", GetText("UnlockDescBest"), goal.progress);
    default: return "-";
  }
}

}  // namespace

UnlockPopupView::UnlockPopupView(Object& parent)
    : group(AddPanel(parent, "UnlockPopup", {}, kSize)),
      main(AddButton(group, "UnlockMain", {0, kButtonY}, {kInnerWidth, kButtonHeight}, "", palette::kGreen)),
      back(AddIconButton(group, "UnlockBack", {(kBackWidth - kInnerWidth) / 2, kButtonY},
                         {kBackWidth, kButtonHeight}, icons::kBack, palette::kPale)),
      restore(AddButton(group, "UnlockRestore", {-160, -89}, {kInnerWidth - 320, 110},
                        GetText("UnlockRestore"), kBlue)
                  .SetTextSize(32)),
      confetti(AddConfetti(group, {0, 100})),
      circle_(AddBox(group, kIconPlace, Vec2(200), kGrey, kFullyRound)),
      topping_(AddBox(group, {0, 275}, {kSize.x, 170}, kGrey, {kPanelRadius, kPanelRadius, 0, 0})),
      icon_(AddBadgeIcon(group, kIconPlace, BadgeId::None, 160)),
      name_(AddLabel(group, {0, 250}, {kInnerWidth, 90}, "", type::kHeading.In(palette::kPale))),
      description_(AddLabel(group, {0, 78}, {kInnerWidth, 180}, "", type::kBody.In(palette::kPale))),
      progress_(AddLabel(group, {}, {}, "", type::kHeading.In(palette::kGold))),
      bar_(group.AddChild("Progress", {0, -128}, {520, 22}).Add<ProgressBar>(palette::kGold, kTrack)) {
  // The confetti is created before the icon and the texts, so it has to be raised to be drawn over
  // them.
  confetti.GetObject().BringToFront();
}

void UnlockPopupView::ShowGoal(BadgeId badge) {
  const BadgeGoal goal = GoalOf(badge);
  Fill(false, BadgeTitle(badge), BadgeUnlockDesc(badge), ProgressText(goal));
  icon_.SetSprite(BadgeSprite(badge));
  // The casts keep the fraction: 3 of 10 gives 0.3, where integer division would give 0. The bar
  // is switched on here because Fill has just hidden it.
  bar_.SetValue(static_cast<float>(goal.progress) / static_cast<float>(goal.target))
      .GetObject()
      .SetActive(true);
  // Lifts the text from the -89 that Fill gave it, to make room for the bar at -128.
  progress_.GetObject().position.y = -64;
  SetButtons(GetText("OK"), false);
}

void UnlockPopupView::ShowCreditCard(const std::string& price) {
  constexpr BadgeId kCard = BadgeId::CreditCard;
  Fill(true, BadgeTitle(kCard), BadgeUnlockDesc(kCard), price);
  icon_.SetSprite(BadgeSprite(kCard));
  SetButtons(GetText("UnlockPurchase"), true);
}

// The number must be from 2 to 6, as the first slot has no texts: 2 reads entry 0 and 6 reads
// entry 4. Outside that range, at() throws.
void UnlockPopupView::ShowSlot(int number, int price, bool affordable) {
  Fill(false, GetText(kSlotTitles.at(number - 2)),
       affordable ? GetText(kSlotDescs.at(number - 2)) : GetText("NotEnoughTavocoinsBold"), CoinText(price));
  icon_.SetSprite(kSlotIcon);
  SetButtons(affordable ? GetText("SlotUnlockBtn") : GetText("OK"), true);
}

void UnlockPopupView::Fill(bool forMoney, std::string name, std::string description, std::string progress) {
  Skin(*group.Get<Graphic>(), forMoney ? kBlueBackground : kGreyBackground);
  for (Graphic* top : {&circle_, &topping_}) Skin(*top, forMoney ? kBlue : kGrey);
  name_.text = std::move(name);
  description_.text = std::move(description);
  progress_.text = std::move(progress);
  // For money the price stands to the right of the restore button. That button spans -386 to 66
  // and the price 86 to 386, which leaves a gap of 20. Otherwise the text takes the full width in
  // the middle.
  progress_.GetObject().position = {forMoney ? 236 : 0, -89};
  progress_.GetObject().size = {forMoney ? 300 : kInnerWidth, 90};
  restore.GetObject().SetActive(forMoney);
  bar_.GetObject().SetActive(false);
}

void UnlockPopupView::SetButtons(std::string mainText, bool choice) {
  // With a choice the main button is 600 wide and centred at 86, so it begins at -214. The back
  // button ends at -236, which leaves the gap of 22. Without one, the main button fills all 772.
  const float room = choice ? kBackRoom : 0;
  back.GetObject().SetActive(choice);
  main.GetObject().position.x = room / 2;
  main.GetObject().size.x = kInnerWidth - room;
  main.SetText(std::move(mainText));
}

}  // namespace tavomi
