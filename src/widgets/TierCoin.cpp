#include "widgets/TierCoin.h"

#include "core/profile/Progression.h"
#include "core/profile/TavomiData.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kZeroCoin = "tiers/coin-zero";
constexpr Sprite kSilverCoin = "tiers/coin-silver";
constexpr Sprite kGoldCoin = "tiers/coin-gold";
/// Of the coin's diameter.
constexpr float kNumberSize = 0.42f;

}  // namespace

TierCoin::TierCoin()
    : face_(GetObject().Add<Image>()),
      number_(GetObject().AddChild("TierNum").Stretch().Add<Label>("", GetObject().size.y * kNumberSize,
                                                                   kWhite, kFontHeavy)) {}

void TierCoin::Show(int tier, bool locked) {
  const bool gold = tier >= kMaxTier;
  face_.SetSprite(tier <= 0 ? kZeroCoin : gold ? kGoldCoin : kSilverCoin);
  face_.color = kWhite.Shaded(locked ? 0.5f : 1);
  number_.text = tier > 0 ? std::to_string(tier) : "";
  if (locked) {
    number_.color = gold ? kGoldCoinGrayColor : kSilverCoinGrayColor;
  } else {
    number_.color = gold ? kGoldCoinColor : kSilverCoinColor;
  }
}

TierCoin& AddTierCoin(Object& parent, Vec2 position, float diameter, int tier) {
  TierCoin& coin = parent.AddChild("TierCoin", position, Vec2(diameter)).Add<TierCoin>();
  coin.Show(tier);
  return coin;
}

}  // namespace tavomi
