#pragma once

#include "board/ports/ChallengeRules.h"
#include "engine/scene/Component.h"
#include "match/challenges/BoardBuilder.h"
#include "match/challenges/ChallengeScore.h"
#include "match/challenges/ChallengeTiles.h"
#include "match/challenges/hud/ChallengeHud.h"

namespace tavomi {

/// Why a challenge offers to go on.
enum class ContinueCause { Strikes, TimeUp };

/// What the five challenges share: a still board that every valid word rerolls, the clock, one continue
/// for the clock and one for the strikes, and the score. Each of them derives from this and adds its rule.
class Challenge : public Component, public ChallengeRules {
 public:
  static constexpr int kSeconds = 90;
  static constexpr int kExtraSeconds = 45;

  /// Adds the challenge that the match's mode names, if it names one.
  static void AddTo(gameConstructor& game);
  /// Null in any other kind of match.
  static Challenge* Of(const gameConstructor& game);

  /// Of the offer that is open, or was last.
  ContinueCause OfferCause() const { return offerCause_; }
  /// Once the match has ended.
  const ChallengeScore& Score() const { return score_; }
  const ChallengeBoard& Board() const { return board_; }

  void SetUp() final;
  void CheckChallengeWin(const std::string& word, bool fullReroll, bool nonDeadlySkip) final;
  bool TakeStrikesContinue() final { return TakeContinue(ContinueCause::Strikes); }
  void Continue() final;
  void End() override;

  /// The seconds left.
  int ChallengeTimeout = kSeconds;
  /// A valid word replaces only its own tiles. The game leaves this off, as no words are planted then.
  bool rerollOnlyUsedTiles = false;

 protected:
  Challenge(gameConstructor& game, Sprite counterIcon);

  /// Decides the first task and the board's size.
  virtual void Start() = 0;
  /// A word has scored: moves on to the next task, and may resize the board or end the match.
  virtual void Advance(const std::string& /*word*/) {}
  /// Gives the board its next letters. `forced` is for the first board and the one after a blast.
  virtual void RerollChallengeBoard(bool forced);
  virtual void BuildBoard(BoardBuilder builder) = 0;
  virtual void OnBoardLaid() {}
  virtual void OnRerolled() {}
  virtual ChallengeScore Settle() const;

  /// Counts towards the bonus, and on the counter.
  void AddCleared(int count = 1);
  void Resize(glm::ivec2 size);
  bool RerollsOnlyUsedTiles(bool forced) const;
  BoardBuilder Builder() { return {board_, vocabulary_, challengeDifficulty_}; }

  gameConstructor& game_;
  Vocabulary vocabulary_;
  ChallengeBoard board_;
  ChallengeHud hud_;
  /// From 0 at the start to 1 when ten seconds are left, and a little beyond.
  float challengeDifficulty_ = 0;

 private:
  Routine ChallengeCountDown();
  bool TakeContinue(ContinueCause cause);

  ChallengeTiles tiles_;
  int conditionsCleared_ = 0;
  bool givenChallengeExtraTime_ = false, givenChallengeStrikesContinue_ = false;
  ContinueCause offerCause_ = ContinueCause::TimeUp;
  ChallengeScore score_;
};

}  // namespace tavomi
