/*
 * Turns a challenge's score into a breakdown, a row of strikes and a bar of reward tiers. The
 * constructor works out the reward and builds the strikes and prizes hidden or dimmed, keeping
 * pointers to them; `FillRewardBar` later brings them to life in order: strikes, bar, prize,
 * banner, balance. Its waits are fixed times chosen to fit the tweens, not signals from them, so a
 * tween's duration can't be changed without looking at the wait that covers it.
 */
#include "match/result/ChallengeResultView.h"

#include "board/gameConstructor.h"
#include "core/profile/DataControl.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

// Also the length of `strikes_`, which `ShowStrikes` indexes.
constexpr int kStrikes = 3;
constexpr float kFirstRowY = 130;
constexpr Vec2 kBarSize{660, 16};
constexpr Vec2 kBarPlace{-30, -280};
constexpr float kPrizeY = 72;
constexpr float kUnwonAlpha = 0.35f;
constexpr float kBannerY = -325;

/// By tier.
constexpr std::array<Sprite, kRewardTiers + 1> kPrizes{
    Sprite{"result/chest-empty"}, icons::kCoin, Sprite{"result/chest-bronze"}, Sprite{"result/chest-silver"},
    Sprite{"result/chest-golden"}};

struct Caption {
  std::string_view key;
  Sprite icon;
};

struct Captions {
  ChallengeType challenge;
  Caption base, bonus;
};

constexpr Caption kPoints{TextKey("ChallengeOverScoreTxt"), Sprite{"result/points"}};
constexpr Caption kTiles{TextKey("ScoresSoloTiles"), Sprite{"result/tile"}};
constexpr Sprite kWords{"result/words"};

constexpr Captions kCaptions[] = {
    {ChallengeType::TavomiSays, kPoints, {TextKey("ChallengeOverCommandsTxt"), Sprite{"challenges/check"}}},
    {ChallengeType::TavomiSaysOnlyWords, kTiles, {TextKey("ScoresSoloWords"), kWords}},
    {ChallengeType::WordList, kTiles, {TextKey("ChallengeOverTimeLeftTxt"), Sprite{"challenges/hourglass"}}},
    {ChallengeType::BombChallenge, kPoints, {TextKey("ChallengeOverDefusedTxt"), Sprite{"challenges/bomb"}}},
    {ChallengeType::NoRepeatFixedLetters, kPoints, {TextKey("ChallengeOverUniqueTxt"), kWords}}};

// A challenge without an entry of its own gets the first one's captions, so the result is never
// null or past the end.
const Captions& CaptionsOf(ChallengeType challenge) {
  const auto found = std::ranges::find(kCaptions, challenge, &Captions::challenge);
  return found == std::end(kCaptions) ? kCaptions[0] : *found;
}

/// Of the bar.
constexpr float TierX(int tier) { return kBarSize.x * (static_cast<float>(tier) / kRewardTiers - 0.5f); }

}  // namespace

ChallengeResultView::ChallengeResultView(gameConstructor& game, ResultPanel& panel,
                                         const ChallengeScore& score)
    : game_(game),
      panel_(panel),
      score_(score),
      reward_(RewardFor(game.mode.curChallengeType, score.finalScore)),
      bar_(panel.pages.Default.AddChild("RewardBar", kBarPlace)) {
  BuildBreakdown();
  BuildBar();
  panel.pages.KeepToOnePage();
  panel.SocialBtns.SetActive(false);
  panel.retry.SetIcon(icons::kRetry);
  panel.SlideIn({GetText("ChallengeOverTitle"), GetText("GameOverSubtitle"), palette::kViolet,
                 Sprite{"result/emblem-clock"}, score.errors < kStrikes},
                0.5f);
}

void ChallengeResultView::BuildBreakdown() {
  Object& page = panel_.pages.Default;
  AddScoreMedal(page, 285, score_.finalScore, palette::kRaised).scale = Vec2(0.8f);

  const auto& [challenge, base, bonus] = CaptionsOf(game_.mode.curChallengeType);
  // The rows start 52 below their place and rise into it at the end of this method, from 78 to
  // 130.
  Object& rows = page.AddChild("Banners", {0, kFirstRowY - 52});
  AddStatRow(rows, 0, GetText(base.key), GroupedNumber(score_.baseScore), true, base.icon);
  Skin(AddStatRow(rows, -kRowHeight, GetText(bonus.key), fmt::format("+ {}", score_.bonusScore), false,
                  bonus.icon),
       palette::kGreenText);
  // Without errors the figure is left empty, not shown as "- 0".
  const std::string deduction = score_.errors > 0 ? fmt::format("- {}", score_.deduction) : "";
  Skin(AddStatRow(rows, -2 * kRowHeight, GetText("ChallengeOverStrikesTxt"), deduction, false,
                  Sprite{"result/strike"}),
       palette::kRedText);
  // Each strike is two crosses in one place: a dull one that is visible from the start, and a red
  // one over it, at scale zero until `ShowStrikes` makes it grow.
  for (int i = 0; i < kStrikes; ++i) {
    const Vec2 place(10 + 70 * i, -2 * kRowHeight);
    AddIcon(rows, place, 60, icons::kClose, palette::kRaised);
    strikes_.push_back(&AddIcon(rows, place, 60, icons::kClose, palette::kRed).GetObject());
    strikes_.back()->scale = Vec2(0);
  }
  tween::MoveY(rows, kFirstRowY, 0.4f).With(Ease::OutBack).Delay(0.9f);
}

void ChallengeResultView::BuildBar() {
  AddBox(bar_, {}, kBarSize, palette::kRaised, kFullyRound);
  // Tier 0 is the bar's left end and gets no marker, so tier n's prize is at index n - 1 of
  // `prizes_`. If there are four tiers, the markers lie at -165, 0, 165 and 330 on the 660 wide
  // bar.
  for (int tier = 1; tier <= kRewardTiers; ++tier) {
    AddBox(bar_, {TierX(tier), 0}, Vec2(32), palette::kRaised, kFullyRound);
    const Vec2 size = tier == 1 ? Vec2(64) : Vec2(96, 84);
    prizes_.push_back(&AddPicture(bar_, {TierX(tier), kPrizeY}, size, kPrizes[tier]).GetObject());
    prizes_.back()->alpha = kUnwonAlpha;
  }
}

Routine ChallengeResultView::FillRewardBar() {
  co_await Seconds(1.5f);
  if (score_.errors > 0) co_await ShowStrikes();

  // The coins are in the balance from here on, but they are saved, and the purse shows them, only
  // after the animation. That way the balance doesn't give the prize away.
  if (reward_.coins > 0) Data().AddTavocoins(reward_.coins);
  // A bar less than one unit wide is left out: a progress of 0.001 gives 0.66 and shows nothing,
  // 0.002 gives 1.32 and does. The wait is then shorter too. The full one ends just before the two
  // seconds of the bar's tween, so the prize pops up as the bar settles.
  const bool barShows = reward_.progress * kBarSize.x >= 1;
  if (barShows) GrowBar();
  co_await Seconds(barShows ? 1.85f : 1);
  co_await EarlyRewardAnim();

  if (reward_.coins > 0) Data().SaveData();
  panel_.purse.ShowBalance();
}

Routine ChallengeResultView::ShowStrikes() {
  constexpr float kStep = 0.15f;
  // There are only three crosses to animate, so further errors must not be used as an index.
  const int errors = std::min(score_.errors, kStrikes);
  for (int i = 0; i < errors; ++i) tween::Scale(*strikes_[i], 1, 0.4f).With(Ease::OutBack).Delay(i * kStep);
  // Expects at least one error, which the caller checks. For three it waits 0.8 seconds, a little
  // longer than the last cross needs: a delay of 0.3 and 0.4 of growth.
  co_await Seconds((errors - 1) * kStep + 0.5f);
}

void ChallengeResultView::GrowBar() {
  game_.longWord.DrumOnGameOver(true);
  Object& line = AddBox(bar_, {TierX(0), 0}, {0, kBarSize.y}, palette::kGold, kFullyRound).GetObject();
  // With the pivot at its left edge, the line grows to the right only and stays fixed to the start
  // of the bar.
  line.pivot.x = 0;
  // `passed` lives in the closure and carries the number of lit dots from one step of the tween to
  // the next, hence `mutable`.
  const auto grow = [&bar = bar_, &line, tiers = reward_.tier, passed = 0](float length) mutable {
    line.size.x = length;
    // Lights at most one dot a step, and none beyond the tier reached. The tolerance of 1 keeps
    // rounding at the very end from losing the last dot: with four tiers the first lights at a
    // length of 164, not 165.
    if (passed == tiers || TierX(0) + length < TierX(passed + 1) - 1) return;
    Object& dot = AddBox(bar, {TierX(++passed), 0}, Vec2(36), palette::kGold, kFullyRound).GetObject();
    dot.scale = Vec2(0);
    tween::Scale(dot, 1, 0.4f).With(Ease::OutCirc);
  };
  tween::Value(line, 0, reward_.progress * kBarSize.x, 2, grow).With(Ease::InOutCubic);
}

Routine ChallengeResultView::EarlyRewardAnim() {
  // Ends the drumming that `GrowBar` began; the call is made even if the bar was too short to
  // show.
  game_.longWord.DrumOnGameOver(false);
  const bool won = reward_.tier > 0;
  // Tier 0 has no entry in `prizes_`, so a player who won nothing gets an empty chest, added now
  // at the left end.
  Object& prize = won ? *prizes_[reward_.tier - 1]
                      : AddPicture(bar_, {TierX(0), kPrizeY}, {80, 70}, kPrizes[0]).GetObject();
  prize.alpha = 1;
  prize.scale = Vec2(0);
  tween::Scale(prize, 1.3f, 0.6f).With(Ease::OutBack);
  if (won) {
    Particles& confetti = AddConfetti(panel_.card, {}, 15 * reward_.tier);
    // The confetti belongs to the card and the prize to the bar, so their local positions can't be
    // compared; the place is passed on in world coordinates.
    confetti.GetObject().SetWorldPosition(prize.WorldPosition());
    confetti.Play();
  }
  co_await Seconds(1.6f);

  const std::string text =
      won ? fmt::format("{} tavocoins.", reward_.coins) : GetText("ChallengeBannerNoReward");
  Object& banner = panel_.card.AddChild("RewardBanner", {0, kBannerY - 50});
  AddLabel(banner, {}, {820, 70}, fmt::format("<sprite={}> {}", kPrizes[reward_.tier].Name(), text),
           type::kValue.In(won ? palette::kGoldText : palette::kQuietText));
  banner.alpha = 0;
  tween::Fade(banner, 1, 0.3f);
  tween::MoveY(banner, kBannerY, 0.7f).With(Ease::OutQuint);
  co_await Seconds(0.7f);
}

}  // namespace tavomi
