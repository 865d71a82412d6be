#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/tiles/TileRef.h"
#include "drive/Driver.h"

namespace tavomi::bench {

/// The busiest match there is, played for as long as it is asked to: a classic match at the top tier with
/// letters falling, and more dropped while the board holds few; every kind of trap on the board, dropped
/// again once it has gone; a tank's shell and a pinball in turn, the Good Boy on the floor, the Shield, the
/// Fat Burner's fire, and a long word formed and sent every few seconds, so that tiles go, points pop and the
/// Quad spills coins. The badges cool down fast, so that each is used again as soon as its last use is over;
/// the bar holds two vehicles, which a loadout would not. Words taken from the highest column keep the match
/// going.
class BusiestMatch {
 public:
  /// Starts the match in the driver's game, and plays until all of that is under way.
  explicit BusiestMatch(drive::Driver& driver);

  /// The player's part of the coming frame, as touches and drops; call it once before each frame.
  void Play();
  /// The match has ended or waited for the player, which it should not.
  bool Over() const;

 private:
  void KeepTraps();
  void KeepFull();
  void UseBadges();
  void PlanWord();
  void Tap(const TileRef& tile);
  /// A tap where `where` says when the finger comes down, if anywhere; before the other steps or after.
  void Touch(std::function<std::optional<Vec2>()> where, bool front = false);
  void Swipe();
  void Wait(int frames);
  static std::vector<TileRef> FreeTiles();
  /// The top of each column's landed tiles, or of all, in world units.
  static std::array<float, 8> Tops(bool falling = false);

  drive::Driver& driver_;
  /// The longest first.
  std::vector<std::u32string> words_;
  /// One step a frame: touches queued for the frame after.
  struct Step {
    std::function<void()> run;
    /// It begins a touch or waits, so that another touch may come before it.
    bool touches = false;
  };
  std::deque<Step> steps_;
  /// The tiles of the word being formed, in its order.
  std::vector<TileRef> spelt_;
  int frame_ = 0;
  bool stopped_ = false, fireWanted_ = false;
};

}  // namespace tavomi::bench
