/*
 * Fills in the opponent's emblems and record and scales both groups in or out together. Show lays
 * out just the emblems that apply and Hide shrinks the groups before switching them off, so either
 * may interrupt the other.
 */
#include "versus/lobby/matchmaking/OpponentCard.h"

#include "online/versus/VersusMessages.h"
#include "widgets/TierCoin.h"
#include "widgets/Widgets.h"
#include "widgets/language/Flags.h"

namespace tavomi {
namespace {

constexpr float kGrowSeconds = 0.2f;
constexpr float kEmblemPitch = 220;

Label& AddCount(Object& bar, float x, Sprite icon, Paint paint) {
  AddIcon(bar, {x, 0}, 68, icon, paint);
  return AddLabel(bar, {x + 150, 0}, {190, 90}, "", type::kHeading.Left());
}

}  // namespace

OpponentCard::OpponentCard(Object& panel)
    : emblems_(panel.AddChild("OpCoinGroup", {0, 275})),
      coin_(AddTierCoin(emblems_, {}, 180, 0)),
      flag_(AddPicture(emblems_, {}, {171, 120}, FlagOf(LangCode::English))),
      chicken_(AddPicture(emblems_, {}, {160, 160}, "lobby/chicken").GetObject()),
      record_(AddBox(panel, {0, -130}, {700, 130}).GetObject()),
      crowns_(AddCount(record_, -240, icons::kCrown, palette::kGoldText)),
      skulls_(AddCount(record_, 90, icons::kSkull, palette::kRedText)) {
  for (Object* part : {&emblems_, &record_}) {
    part->scale = Vec2(0);
    part->SetActive(false);
  }
}

void OpponentCard::Show(const Handshake& opponent) {
  coin_.Show(opponent.tier);
  coin_.GetObject().SetActive(opponent.tier > 0);
  // A code that is no known language leaves the flag as it was, which is English at first.
  if (IsLanguage(opponent.lang)) flag_.SetSprite(FlagOf(opponent.lang));
  chicken_.SetActive(opponent.chicken);

  std::vector<Object*> shown = emblems_.Children();
  std::erase_if(shown, [](const Object* emblem) { return !emblem->IsActive(); });
  // Centres the row: three emblems stand at -220, 0 and 220, two at -110 and 110. The size is
  // unsigned, so the list must not be empty; the flag, which is never switched off here, sees to
  // that.
  float x = -kEmblemPitch * static_cast<float>(shown.size() - 1) / 2;
  for (Object* emblem : shown) emblem->position.x = std::exchange(x, x + kEmblemPitch);

  crowns_.text = std::to_string(opponent.crowns);
  skulls_.text = std::to_string(opponent.crowned);
  GrowTo(1);
}

void OpponentCard::Hide() { GrowTo(0); }

void OpponentCard::GrowTo(float scale) {
  for (Object* part : {&emblems_, &record_}) {
    if (scale > 0) part->SetActive(true);
    // A Hide still running would switch the part off at its end, after Show had brought it back.
    tween::Cancel(*part);
    tween::Scale(*part, scale, kGrowSeconds).With(Ease::OutQuad).Then([=] { part->SetActive(scale > 0); });
  }
}

}  // namespace tavomi
