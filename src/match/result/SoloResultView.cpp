/*
 * Fills both pages for a match without an opponent and then plays the payout. The constructor
 * builds everything, leaving the medal small and the best word out of sight, and opens the panel;
 * Present later brings these two to their final state and sends the coins to the purse. Only a
 * classic match pays coins and shows the record and refund. The purse must have been opened with
 * the match's coins before Present runs.
 */
#include "match/result/SoloResultView.h"

#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/profile/DataControl.h"
#include "engine/base/Utf8.h"
#include "store/ads/AdButtonScript.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr float kFirstRowY = 20;
// Three rows below the first, at 20 - 312 = -292, so that it continues the statistics once it has
// slid in.
constexpr float kBestWordY = kFirstRowY - 3 * kRowHeight;
constexpr float kMedalGrowth = 3.5f;

ResultPanel::Heading HeadingFor(bool isHighscore) {
  if (!isHighscore) {
    return {GetText("GameOverTitle"), GetText("GameOverSubtitle"), palette::kRaised,
            Sprite{"result/emblem-skull"}};
  }
  return {GetText("GameOverHighscoreTitle"), GetText("GameOverHighscoreSubtitle"), palette::kAmber,
          Sprite{"result/emblem-trophy"}, true};
}

}  // namespace

SoloResultView::SoloResultView(gameConstructor& game, ResultPanel& panel, bool isHighscore)
    : game_(game),
      panel_(panel),
      medal_(AddScoreMedal(panel.pages.Default, 235, game.stats.score,
                           isHighscore ? Paint(palette::kGold, Color::Hex(0xe0a81e)) : palette::kRaised)),
      bestWord_(panel.pages.Default.AddChild("BestWord", {0, kBestWordY - 1.5f * kRowHeight})) {
  // Present grows the medal from this size to full.
  medal_.scale = Vec2(1 / kMedalGrowth);
  BuildStatistics();
  BuildExtras();
  panel.retry.SetIcon(icons::kRetry);
  panel.SlideIn(HeadingFor(isHighscore), 0.5f);
  if (isHighscore) panel.CallConfeti();
}

void SoloResultView::BuildStatistics() {
  const MatchStats& stats = game_.stats;
  // Starts half a row too low and rises into place while the panel is still coming up.
  Object& rows = panel_.pages.Default.AddChild("Banners", {0, kFirstRowY - 52});
  AddStatRow(rows, 0, GetText("GameOverTypedWords"), GroupedNumber(stats.WordsTyped), true);
  AddStatRow(rows, -kRowHeight, GetText("GameOverTilesDestroyed"), GroupedNumber(stats.TilesKill));
  AddStatRow(rows, -2 * kRowHeight, GetText("GameOverTrapsDestroyed"), GroupedNumber(stats.TrapsKill));
  tween::MoveY(rows, kFirstRowY, 0.35f).With(Ease::OutBack).Delay(0.7f);

  const std::string& word = stats.BestWord.text;
  AddStatRow(bestWord_, 0, GetText("GameOverBestWord"), word.empty() ? "-" : utf8::ToUpper(word));
}

void SoloResultView::BuildExtras() {
  const bool offersAd = game_.IsClassic() && game_.state.PlayerProgress > pref::kStageFirstMatchFinished;
  // The offer needs the lower part of the page, so the four rows move up to make room for it.
  Object& rows = panel_.pages.Extras.AddChild("Rows", {0, offersAd ? 310 : 170});
  const int seconds = game_.clock.CurMatchTime();
  AddStatRow(rows, 0, GetText("GameOverBestWordValue"), GroupedNumber(game_.stats.BestWord.points), true);
  // 125 seconds are shown as 2:05.
  AddStatRow(rows, -kRowHeight, GetText("GameOverTime"), fmt::format("{}:{:02}", seconds / 60, seconds % 60));
  // A zen match ends its second page here, with two rows.
  if (!game_.IsClassic()) return;
  AddStatRow(rows, -2 * kRowHeight, GetText("GameOverRecord"),
             GroupedNumber(Data().results.GetLangBestScore()));
  AddStatRow(rows, -3 * kRowHeight, GetText("GameOverRefund"), CoinText(game_.stats.BadgeRefund));
  if (offersAd) OfferAd();
}

void SoloResultView::OfferAd() {
  AdButtonScript& banner =
      AddAdBanner(panel_.pages.Extras.AddChild("Offer", {0, -230}, {0, AdButtonScript::kHeight}));
  // The banner asks the same gate that holds back the menu, at the time it needs the answer.
  banner.ReadyToGo = {*this, [this] { return game_.result->ReadyToGo(); }};
  banner.WillShowAdBanner();
  panel_.pages.HintAt(banner.GetObject(), icons::kGift);
}

Routine SoloResultView::Present(int matchTime) {
  tween::Scale(medal_, 1, 0.4f).With(Ease::OutBack);
  tween::MoveY(bestWord_, kBestWordY, 0.4f).With(Ease::OutCirc).Delay(0.8f);
  co_await Seconds(1);

  if (game_.IsClassic()) {
    CoinPurse& purse = panel_.purse;
    // The coins start from the medal, which has reached full size by the end of the wait above.
    const CoinFlight flight = purse.Spill(medal_, purse.TavocoinsWon());
    purse.SlideTextIn();
    co_await Seconds(0.7f);
    // Runs on its own, so that the merge and the report do not wait for the last coin.
    Run(purse.Collect(flight, purse.TavocoinsWon()));
    purse.MergeTavocoins();
  }
  Data().reports.GameOverAnalyticsSp(game_.stats.score, matchTime);
}

}  // namespace tavomi
