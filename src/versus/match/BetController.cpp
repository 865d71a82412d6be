/*
 * Negotiates the stake of a versus match between the player's panel and the opponent's messages.
 * While the stage is Open, amounts change freely and offers can be made and withdrawn; equal
 * offers, a cancellation or the running clock lead to Decide, which fixes agreedBet_. The
 * countdown goes on after that and its zero calls StartGame, which sends the stake for the other
 * side to confirm and hands it to the loadout. Close ends all this early, and the stage keeps late
 * input and messages from reopening a decision.
 */
#include "versus/match/BetController.h"

#include "badges/loadout/BadgeManager.h"
#include "badges/loadout/RollingNumber.h"
#include "board/gameConstructor.h"
#include "core/PrefKeys.h"
#include "core/audio/AudioManager.h"
#include "core/profile/DataControl.h"
#include "engine/base/Log.h"
#include "engine/ui/Touchable.h"
#include "match/pause/backButtonScript.h"
#include "online/MultiplayerController.h"
#include "platform/Prefs.h"
#include "versus/match/BetPanel.h"
#include "widgets/Widgets.h"

namespace tavomi {
namespace {

constexpr int kSecondsToBet = 60;
constexpr int kTimeUpAt = 4;
constexpr int kSecondsAfterAgreement = 5;
constexpr int kSecondsAfterCancel = 6;
constexpr float kPatience = 12;

constexpr std::string_view kCounterTick = "CounterTick";
constexpr std::string_view kSyncBets = "SyncBets";
constexpr Clip kAgreed{"versus/bet-agreed"};

MultiplayerController& Room() { return MultiplayerController::Instance(); }

}  // namespace

BetController::BetController(gameConstructor& game, BadgeManager& loadout) : game_(game), loadout_(loadout) {
  VersusEvents& events = Room().events;
  events.CallBetPanel.Connect(*this,
                              [this](int opCoins, GameVariation mode) { CallBetPanel(opCoins, mode); });
  events.BetReceived.Connect(*this, [this](BetState state, int amount) { Receive(state, amount); });
  events.MatchAbandoned.Connect(*this, [this] { Close(); });
  backButtonScript::Of(game).Leaving.Connect(*this, [this](BackButton) { Close(); });
  loadout.done.versus.Confirmed.Connect(*this, [this] { betting_ = true; });
  game.start.PlayStarted.Connect(*this, [this] {
    betting_ = false;
    if (panel_) panel_->GetObject().Destroy();
  });
}

// Opening and closing.

void BetController::CallBetPanel(int opCoins, GameVariation mode) {
  if (stage_ != Stage::Closed || !loadout_) return;
  stage_ = Stage::Open;
  betting_ = true;
  timeLeft_ = kSecondsToBet;
  const int myCoins = loadout_->loadout.PointsToSpend();
  // Neither player can be asked for more than they have: with 300 and 120 coins the limit is 120.
  // Step and Receive both hold amounts to it.
  maxAvailableBet_ = std::min(opCoins, myCoins);

  if (HasBadges(mode)) {
    loadout_->done.HideBadgesPanel();
  } else {
    loadout_->done.EndChoice();
    After(0.1f, AudioManager::PopupIn);
  }

  const Handshake& opponent = Room().opponent.card;
  panel_ = BetPanel::Create(game_.hud.canvas, {GetText("BetMe"), Data().progress.GetTier(), myCoins},
                            {opponent.name, opponent.tier, opCoins}, timeLeft_);
  ConnectControls();
  // The hint waits for the slide to end, because it is placed by the button's position on screen.
  panel_->SlideIn().Then(*this, [this] { ShowHintOnce(); });
  Every(kCounterTick, 3, 1, [this] { CounterTick(); });
  Every(kSyncBets, 2, 1, [this] { SyncBets(); });
}

void BetController::ConnectControls() {
  ConnectStepper(panel_->up, true);
  ConnectStepper(panel_->down, false);
  panel_->confirm.Clicked.Connect(*this, [this] { SetBetButton(); });
  panel_->cancel.Clicked.Connect(*this, [this] { CancelBet(); });
  backButtonScript::Of(game_).Bind(panel_->back, BackButton::Bet);
}

void BetController::ConnectStepper(Button& button, bool up) {
  Touchable& touch = TouchableOf(button.GetObject());
  touch.Down.Connect(*this, [this, up](const Pointer&) {
    if (!TakesInput()) return;
    AudioManager::AudioTouch();
    game_.hud.Blob.Hide();
    stepper_.BetButtonDown(up);
  });
  // Leaving the button ends the press just as lifting the finger does, or the stepper would stay
  // held down. Neither asks TakesInput, since a press may outlast the moment the bet is decided.
  touch.Up.Connect(*this, [this](const Pointer&) { stepper_.BetButtonUp(); });
  touch.Exit.Connect(*this, [this](const Pointer&) { stepper_.BetButtonUp(); });
}

void BetController::ShowHintOnce() const {
  if (Prefs::HasKey(pref::kShownBetBlob)) return;
  Prefs::SetInt(pref::kShownBetBlob, 1);
  const Object& up = panel_->up.GetObject();
  // Half the scaled height above the centre gives the button's top edge: a centre at 100, a height
  // of 80 and a scale of 0.5 give 120.
  game_.hud.Blob.BlobOn(BlobState::Bet, Vec2(0, up.WorldPosition().y + up.size.y / 2 * up.WorldScale().y));
}

void BetController::Close() {
  // Comes before the stage check so that a started match also drops its wait for the assertion,
  // which would otherwise report a lost connection after the match was left.
  CancelCalls();
  if (stage_ == Stage::Closed || stage_ == Stage::Started) return;
  stage_ = Stage::Closed;
  game_.hud.Blob.ForceHide();
  panel_->SlideOut(/*intoMatch=*/false);
}

// The player.

void BetController::Step(int delta) {
  const int amount = myCurrentBet_ + delta;
  if (!TakesInput() || amount < 0 || amount > maxAvailableBet_) return;
  myCurrentBet_ = amount;
  panel_->mine.ShowAmount(amount);
  // Moving away from an own offer withdraws it. The opponent is told at once through SyncBets and
  // not at its next tick, as their side still counts the offer as standing.
  if (!std::exchange(iSetBet_, false)) return;

  SyncBets();
  panel_->ResetTopBanner();
  panel_->confirm.SetText(GetText("BetBtn"));
  panel_->mine.WithdrawOffer();
}

void BetController::SyncBets() {
  // Sends the latest amount only if it differs from the last one sent, so stepping from 20 to 50
  // between two ticks costs one message.
  if (std::exchange(lastBetSent_, myCurrentBet_) != myCurrentBet_)
    Room().outbox.SendBetMessage(myCurrentBet_, BetState::Changing);
}

void BetController::SetBetButton() {
  if (!TakesInput()) return;
  AudioManager::AudioTouch();
  // Marking the amount as sent keeps the next SyncBets from following the offer with a Changing
  // message, which would withdraw it on the other side.
  mySetBet_ = lastBetSent_ = myCurrentBet_;
  iSetBet_ = true;
  SendWatched(mySetBet_, BetState::Offer, kOfferTimeout, "Set bet timeout, lost connection!");
  panel_->mine.ShowOffer(mySetBet_);
  panel_->confirm.SetText(GetText("BetSentBtn"));
  // Comes last because a match lets Decide overwrite the button text and the columns set above.
  CheckBetMatch();
}

void BetController::CancelBet() {
  // An offer whose delivery is still being waited for has to be settled before the bet can be
  // cancelled.
  if (!CanCancel() || IsPending(kOfferTimeout)) return;
  AudioManager::AudioTouch();
  Room().outbox.SendBetMessage(0, BetState::Cancelled);
  Cancelled();
}

// The opponent.

void BetController::Receive(BetState state, int amount) {
  // Drops amounts outside the limit whatever the state. A cancellation passes because it is sent
  // with 0.
  if (amount < 0 || amount > maxAvailableBet_) return;
  switch (state) {
    case BetState::Offer: return OppBetOffer(amount);
    case BetState::Changing: return OpChangingBet(amount);
    case BetState::Assertion: return BetAssertion(amount);
    case BetState::Cancelled: return Cancelled();
  }
}

void BetController::OppBetOffer(int amount) {
  if (stage_ != Stage::Open) return;
  oppBetNum_ = amount;
  opSetBet_ = true;
  panel_->theirs.ShowOffer(amount);
  CheckBetMatch();
}

void BetController::OpChangingBet(int amount) {
  if (stage_ != Stage::Open) return;
  opSetBet_ = false;
  panel_->ResetTopBanner();
  panel_->theirs.ShowAmount(amount);
  panel_->theirs.WithdrawOffer();
}

void BetController::BetAssertion(int amount) {
  // Both sides settle on the lower stake, and equality ends the exchange. If we hold 80 and
  // receive 50, we take 50 and send it back; the other side finds its own amount and stays silent.
  if (amount == agreedBet_) return;
  agreedBet_ = std::min(agreedBet_, amount);
  Room().outbox.SendBetMessage(agreedBet_, BetState::Assertion);
}

// Deciding.

void BetController::CheckBetMatch() {
  if (!iSetBet_ || !opSetBet_) return;
  // Different offers leave the stage Open, so either player can still move: 50 against 80 tells
  // this player that theirs is the lower.
  if (mySetBet_ != oppBetNum_) return panel_->ShowMismatch(/*ownIsLower=*/mySetBet_ < oppBetNum_);
  timeLeft_ = kSecondsAfterAgreement;
  AudioManager::PlayEffect2(kAgreed);
  Decide(Stage::Decided, mySetBet_, GetText("BetMatchedBtn"));
}

void BetController::Cancelled() {
  if (!CanCancel()) return;
  timeLeft_ = kSecondsAfterCancel;
  Decide(Stage::Cancelled, 0, GetText("BetCancelledBtn"));
  // Has to follow Decide, which shows an offer of 0 on both columns and so restores the full
  // coins; withdrawing first would leave the tags out.
  for (BetColumn* column : {&panel_->mine, &panel_->theirs}) column->WithdrawOffer();
  panel_->confirm.SetInteractable(false);
  panel_->cancel.SetInteractable(false);
}

void BetController::TimeUp() {
  // Takes the amounts last offered, not what the steppers show: offers of 80 and 50 make 50.
  Decide(Stage::Decided, std::min(mySetBet_, oppBetNum_), GetText("BetTimeUpBtn"));
  panel_->confirm.SetInteractable(false);
}

void BetController::Decide(Stage stage, int stake, std::string reason) {
  stage_ = stage;
  agreedBet_ = stake;
  // No more Changing messages once the stake is fixed. The counter keeps running, since it is what
  // starts the game.
  Cancel(kSyncBets);
  game_.hud.Blob.ForceHide();
  panel_->mine.ShowOffer(stake);
  panel_->theirs.ShowOffer(stake);
  panel_->ShowDecision(std::move(reason));
}

void BetController::CounterTick() {
  // The first tick comes after three seconds, then one each second. From 60, time is up on the
  // 56th tick, when 4 are left, and the game starts on the 60th. An agreement sets 5, so the fifth
  // tick after it starts the game.
  if (--timeLeft_ == 0) return StartGame();
  if (stage_ == Stage::Open && timeLeft_ <= kTimeUpAt) TimeUp();
  panel_->counter.RollTo(timeLeft_);
}

void BetController::StartGame() {
  stage_ = Stage::Started;
  // Keeps the counter from running on below zero.
  Cancel(kCounterTick);
  SendWatched(agreedBet_, BetState::Assertion, "BetAssertTimeout", "Bet assert timeout, lost connection!");
  AnalyticsManager::LogEvent(Event::Vs_Set_Bet_Finished, {{EventProperty::Match_Type, Room().MatchType()},
                                                          {EventProperty::Ammount, agreedBet_}});
  panel_->SlideOut(/*intoMatch=*/true);
  if (loadout_) loadout_->done.DoneBet(agreedBet_);
}

void BetController::SendWatched(int amount, BetState state, std::string_view timeout,
                                std::string_view complaint) {
  // The timer is set before sending, so that a delivery reported within the call finds it and
  // cancels it. Without a report in 12 seconds the connection counts as lost. Both callbacks keep
  // string views, so the texts passed in must outlive them, as literals do.
  After(timeout, kPatience, [complaint] {
    log::Warning("{}", complaint);
    Room().ConnectionLost(/*iDisconnected=*/true);
  });
  Room().outbox.SendBetMessage(amount, state, {*this, [this, timeout] { Cancel(timeout); }});
}

}  // namespace tavomi
