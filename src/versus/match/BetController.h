#pragma once

#include "online/base/GameVariation.h"
#include "online/versus/VersusMessages.h"
#include "versus/match/BetStepper.h"

namespace tavomi {

class BadgeManager;
class BetPanel;
class Button;
class gameConstructor;

/// Agrees the stake with the opponent, and then starts the match. Equal offers decide it; when time is up,
/// the lower one does. At the start each side asserts its stake, and the lower of the two holds, so this
/// outlives its panel.
class BetController : public Actor {
 public:
  BetController(gameConstructor& game, BadgeManager& loadout);

  /// 0 unless a stake has been decided.
  int AgreedBet() const { return agreedBet_; }
  /// From the player's own choice of badges on.
  bool Betting() const { return betting_; }

 private:
  enum class Stage { Closed, Open, Decided, Cancelled, Started };

  void CallBetPanel(int opCoins, GameVariation mode);
  void ConnectControls();
  void ConnectStepper(Button& button, bool up);
  void ShowHintOnce() const;
  void Close();

  bool TakesInput() const { return stage_ == Stage::Open && !IsPending(kOfferTimeout); }
  bool CanCancel() const { return stage_ == Stage::Open || stage_ == Stage::Decided; }
  void Step(int delta);
  void SyncBets();
  void SetBetButton();
  void CancelBet();

  void Receive(BetState state, int amount);
  void OppBetOffer(int amount);
  void OpChangingBet(int amount);
  void BetAssertion(int amount);

  void CheckBetMatch();
  void Decide(Stage stage, int stake, std::string reason);
  void Cancelled();
  void TimeUp();
  void CounterTick();
  void StartGame();
  /// Gives up on the own connection unless the server confirms the message in time.
  void SendWatched(int amount, BetState state, std::string_view timeout, std::string_view complaint);

  static constexpr std::string_view kOfferTimeout = "SetBetTimeout";

  gameConstructor& game_;
  Ref<BadgeManager> loadout_;
  Ref<BetPanel> panel_;
  BetStepper stepper_{[this](int delta) { Step(delta); }};

  Stage stage_ = Stage::Closed;
  bool betting_ = false;
  int timeLeft_ = 0;
  int maxAvailableBet_ = 0;
  int agreedBet_ = 0;
  int myCurrentBet_ = 0;
  int lastBetSent_ = 0;
  /// The last offers, which still count at the time-up when they no longer stand.
  int mySetBet_ = 0, oppBetNum_ = 0;
  bool iSetBet_ = false, opSetBet_ = false;
};

}  // namespace tavomi
