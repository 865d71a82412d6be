/*
 * Builds the result of a match between two players and moves the coins between them. The
 * constructor fills both pages from the match's figures and the opponent's card, with a
 * placeholder where the opponent's score belongs, and opens the panel. SetOpponentScore fills that
 * gap at any later time. Present starts the coins for the scores, and the stake follows if there
 * was a bet: towards the purse for a winner, towards the opponent's face for a loser. The retry
 * button becomes the request for a rematch.
 */
#include "match/result/VersusResultView.h"

#include "board/gameConstructor.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "match/result/ResultRules.h"
#include "online/BackendManager.h"
#include "online/MultiplayerController.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr Sprite kBetCoin{"result/chip"};
constexpr Color kGreyedOut = Color::Bytes(72, 72, 72);
constexpr float kColumnX = 235;
constexpr Vec2 kColumnSize{350, 590};

MultiplayerController& Versus() { return MultiplayerController::Instance(); }

FriendList& Friends() { return BackendManager::Instance().friends; }

bool OpponentCanPlayOn() { return !Versus().OpLeft && Versus().opponent.card.lives > 0; }

ResultPanel::Heading HeadingFor(bool won) {
  if (won) {
    return {GetText("GameOverVsWonTitle"), GetText("GameOverVsWonSubtitle"), palette::kAmber,
            Sprite{"result/emblem-crown"}, true};
  }
  return {GetText("GameOverVsLostTitle"), GetText("GameOverVsLostSubtitle"), palette::kRaised,
          Sprite{"result/emblem-skull"}};
}

void AddLives(Object& column, int lives, bool subscribed) {
  constexpr float kY = -140;
  // A subscriber has a ticket in place of the counted lives.
  if (subscribed) {
    AddPicture(column, {0, kY}, {}, Sprite{"result/ticket"}).GetObject().rotation = 20;
    return;
  }
  // With 2 lives the first two skulls are bright and the rest dim. The offset of one centres a row
  // of three.
  for (int i = 0; i < kMaxVersusLives; ++i) {
    AddIcon(column, {(i - 1) * 76, kY}, 62, icons::kSkull, i < lives ? palette::kText : palette::kRaised)
        .GetObject()
        .name = i < lives ? "Life" : "SpentLife";
  }
}

}  // namespace

VersusResultView::VersusResultView(gameConstructor& game, ResultPanel& panel, bool won, int bet)
    : game_(game),
      panel_(panel),
      won_(won),
      bet_(bet),
      score_(game.stats.score),
      me_(AddSide(-kColumnX, GetText("BetMe"), won)),
      opponent_(AddSide(kColumnX, Versus().opponent.card.name, !won)),
      loot_(BuildExtras()) {
  me_.score.text = GroupedNumber(score_);
  AddLives(me_.column, Data().profile.VersusLives, Data().purchases.HasSubscription());
  AddLives(opponent_.column, Versus().opponent.card.lives,
           Versus().opponent.card.subscription != SubscriptionKind::None);
  AddLabel(panel.pages.Default, {0, me_.column.position.y}, {110, 80}, "VS",
           type::kValue.In(palette::kQuietText));
  BuildRematch();
  BuildAddFriend();
  panel.SocialBtns.SetActive(false);
  panel.SlideIn(HeadingFor(won), 0.3f);
  if (won) panel.CallConfeti();
}

VersusResultView::Side VersusResultView::AddSide(float x, const std::string& name, bool winner) const {
  const bool befriendable = !Friends().currentOpponentIsInFriendlist;
  // The columns sit 65 higher when the friend button needs the room beneath them.
  Object& column = AddBox(panel_.pages.Default, {x, befriendable ? 75 : 10}, kColumnSize).GetObject();
  Object& content = column.AddChild("Player", {0, bet_ > 0 ? 0 : -35});
  AddLabel(content, {0, 45}, {330, 84}, name, type::kBody.Sized(40));
  Label& bet = AddLabel(content, {0, -232}, {320, 64},
                        fmt::format("<sprite={}> {}", kBetCoin.Name(), GroupedNumber(bet_)), type::kValue);
  bet.GetObject().SetActive(bet_ > 0);
  // What is returned as the column is the content inside the box, so the lives added to it later
  // move with the rest when there is no bet.
  return {content,
          AddPicture(content, {0, 180}, Vec2(170), Sprite{winner ? "result/face-happy" : "result/face-sad"})
              .GetObject(),
          AddLabel(content, {0, -40}, {320, 110}, "…", type::kTitle).NoWrap(), bet.GetObject()};
}

Label& VersusResultView::BuildExtras() const {
  const MatchStats& stats = game_.stats;
  Object& rows = panel_.pages.Extras.AddChild("Rows", {0, 2 * kRowHeight + 15});
  AddStatRow(rows, -kRowHeight, GetText("GameOverVsTrapsTxt"), GroupedNumber(stats.TrapsSent));
  AddStatRow(rows, -2 * kRowHeight, GetText("GameOverVsBetTxt"), CoinText(bet_));
  AddStatRow(rows, -3 * kRowHeight, GetText("GameOverBestWordValue"), GroupedNumber(stats.BestWord.points));
  AddStatRow(rows, -4 * kRowHeight, GetText("GameOverRefund"), CoinText(stats.BadgeRefund));
  // The top row is added last because its value label is the one returned: it stays a placeholder
  // until the opponent's score is known.
  return AddStatRow(rows, 0, won_ ? GetText("GameOverVsWonLootTxt") : GetText("GameOverVsLostLootTxt"), "…",
                    true);
}

void VersusResultView::SetOpponentScore(int score) {
  // The score comes from outside this match, so it is kept within 0 and kMaxScore before coins are
  // worked out from it.
  score = std::clamp(score, 0, kMaxScore);
  opTavocoins_ = PointsToTavocoins(score);
  opponent_.score.text = loot_.text = GroupedNumber(score);
}

Routine VersusResultView::Present(int matchTime) {
  CoinPurse& purse = panel_.purse;
  CoinFlight scores = purse.Spill(me_.score.GetObject(), purse.TavocoinsWon());
  // A winner takes the coins of both scores, so a second stream starts from the opponent's score.
  // Its rate needs opTavocoins_, which is why a winner must have the score before this runs.
  if (won_) {
    scores.Spill(opponent_.score.GetObject(), CoinRate(opTavocoins_));
    purse.SlideTextIn();
  }
  co_await Seconds(1);
  // Not awaited: the report, and the moment at which the player may leave, do not depend on how
  // long the coins take.
  Run(MoveCoins(scores));
  Data().reports.GameOverAnalyticsMp(score_, matchTime, Versus().RoomIsInvitation);
}

Routine VersusResultView::MoveCoins(CoinFlight scores) {
  CoinPurse& purse = panel_.purse;
  if (won_) {
    // With a bet the merge waits for CheckBetCoins, so that it happens once, after the stake has
    // set off too.
    if (bet_ <= 0) purse.MergeTavocoins();
    // With 30 coins of their own and 20 from the opponent, the winner collects 50.
    co_await purse.Collect(scores, purse.TavocoinsWon() + opTavocoins_);
  } else {
    co_await purse.GiveAway(scores, opponent_.face);
  }
  co_await Seconds(0.4f);
  if (bet_ > 0) co_await CheckBetCoins();
  // A loser's credit card still pays its bonus.
  if (!won_) purse.ShowBalance();
}

Routine VersusResultView::CheckBetCoins() {
  CoinPurse& purse = panel_.purse;
  // The stake leaves the opponent's column for a winner, and the player's own purse for a loser.
  const CoinFlight stake = purse.Spill(won_ ? opponent_.bet : purse.Mark(), bet_, kBetCoin);
  if (!won_) purse.ShowBalance();
  co_await Seconds(0.7f);
  if (won_) {
    purse.MergeTavocoins();
    co_await purse.Collect(stake, bet_);
  } else {
    co_await purse.GiveAway(stake, opponent_.face);
  }
}

void VersusResultView::BuildRematch() {
  panel_.retry.SetText(GetText("RematchBtn")).Clicked.Connect(*this, [this] { AskForRematch(); });
  // Connected before the checks below, so that an opponent who leaves later still changes the
  // button.
  Versus().events.MpGameoverOpLeft.Connect(*this, [this] { RefuseRematch(!Data().UserHasLives()); });
  // The opponent's absence is checked first, so it decides the text even if the player has no
  // lives either.
  if (!OpponentCanPlayOn()) return RefuseRematch(false);
  if (!Data().UserHasLives()) RefuseRematch(true);
}

void VersusResultView::AskForRematch() {
  AudioManager::AudioTouch();
  // Until the result is ready, a touch makes its sound and does nothing more.
  if (!game_.result->ReadyToGo()) return;
  const bool hasLives = Data().UserHasLives();
  // Both conditions are checked again on each touch, since lives and the opponent's presence can
  // change while the panel is open.
  if (hasLives && OpponentCanPlayOn()) {
    panel_.retry.SetText(GetText("WaitingOpponent"));
    return Versus().IwantRematch();
  }
  RefuseRematch(!hasLives);
  if (!hasLives) Versus().LeaveGame(false);
}

// Changes just the look and the text. The button still takes touches, and AskForRematch decides
// anew each time.
void VersusResultView::RefuseRematch(bool forWantOfLives) {
  panel_.retry.SetPaint(kGreyedOut)
      .SetText(forWantOfLives ? GetText("GameOverVsNoLivesBtn") : GetText("GameOverVsP2LeftBtn"));
}

void VersusResultView::BuildAddFriend() {
  if (Friends().currentOpponentIsInFriendlist) return;
  Button& button = AddButton(panel_.pages.Default, "AddFriend", {0, -306}, {820, 116},
                             GetText("GameOverAddFriend"), palette::kBlue)
                       .SetIcon(icons::kFriends);
  button.Clicked.Connect(*this, [this, &button] { AddCurOpponentAsFriend(button); });
}

void VersusResultView::AddCurOpponentAsFriend(Button& button) {
  // The opponent may have become a friend since the button was built.
  if (Friends().currentOpponentIsInFriendlist) return;
  AudioManager::AudioTouch();
  button.SetText(GetText("AddingFriendOnHandshakeDesc"));
  const auto onFriendAdded = [&button](bool added) {
    button.SetPaint(added ? palette::kGreen : palette::kRed)
        .SetIcon(added ? icons::kCheck : icons::kFriends)
        .SetText(added ? GetText("AddFriendSuccessOnHandshakeDesc")
                       : GetText("AddFriendFailedOnHandshakeDesc"));
  };
  // The callback is tied to the button, the one object it touches. After a failure the button can
  // be pressed again, because only the friend list stops a new attempt.
  Friends().AddFriendAtMidGame({button, onFriendAdded});
}

}  // namespace tavomi
