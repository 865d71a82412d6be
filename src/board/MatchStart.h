#pragma once

#include "core/analytics/Taxonomy.h"
#include "engine/base/Signal.h"
#include "engine/time/Actor.h"

namespace tavomi {

class gameConstructor;

/// The way from the loadout, through the countdown, into play.
class MatchStart : public Actor {
 public:
  explicit MatchStart(gameConstructor& game) : game_(game) {}

  /// The loadout is done. Only the first call counts.
  void StartGame();
  /// The clock runs again, and letters fall.
  void ResumeAfterLesson();
  /// What the analytics call this kind of match.
  Taxonomy::MatchType ReportedType() const;

  /// At once.
  Signal<> CountdownStarted;
  /// After 1.2 s: the loadout is out of sight, and a challenge may lay its board.
  Signal<> LoadoutGone;
  /// After 4.1 s: the clock runs and tiles can be tapped.
  Signal<> PlayStarted;

 private:
  Routine StartGameCo();
  void populateClassic();
  void ReportStart() const;

  gameConstructor& game_;
};

}  // namespace tavomi
